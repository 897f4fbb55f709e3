// The skills: the level learned, the level used, which go into battle, and the numbers that follow.
#pragma once

#include "game/core/name_info.h"
#include "game/player/stored.h"

namespace family {

// A forward declaration is enough, since only a reference is held here.
class Quests;

/// `skill` is a NAMEINFO::E_SKILL.
class Skills {
public:
    // The quests are not owned and must outlive this object.
    explicit Skills(Quests& quests) : quests_(quests) {}

    // The learned level
    void initSkillLv() { learned_.load(); }
    // `flush` decides whether the file is written too, so a caller can save several skills and
    // write once.
    void saveSkillLv(int skill, bool flush) { learned_[skill].save(flush); }
    int getSkillLv(int skill) const { return learned_.get(skill); }
    // Can move the story quest that follows skill levels, so it touches more than this class.
    void upgradeSkillLv(int skill, int levels);
    // Priced from the current learned level alone; it takes no number of levels, so the price has
    // to be asked again after each raise.
    double getSkillUpgradeCost(int skill) const;

    // The used level, from 1 up to the learned one
    void initSkillNowLv() { used_.load(); }
    void saveSkillNowLv(int skill, bool flush) { used_[skill].save(flush); }
    int getSkillNowLv(int skill) const { return used_.get(skill); }
    // Cannot lift the used level above the learned one, so raise the learned level first.
    void addSkillNowLv(int skill, int levels);
    // `levels` is the positive amount to take off; a step that would end below 1 is refused.
    void minSkillNowLv(int skill, int levels);

    // At the player's used level
    double getSkillEffectValue(int skill) const { return getPvpSkillEffectValue(skill, getSkillNowLv(skill)); }
    double getSkillNeedMp(int skill) const { return getPvpSkillNeedMp(skill, getSkillNowLv(skill)); }
    double getSkillOptionValue(int skill) const { return getPvpSkillOptionValue(skill, getSkillNowLv(skill)); }
    // Static and without a level, because the cooldown is the same at every level.
    static double getSkillCooltimeValue(int skill) { return getPvpSkillCooltimeValue(skill); }

    // At anybody's level
    static double getPvpSkillEffectValue(int skill, int level);
    // The level is also a plain factor, so the cost climbs faster than the growth term alone.
    static double getPvpSkillNeedMp(int skill, int level);
    static double getPvpSkillOptionValue(int skill, int level);
    static double getPvpSkillCooltimeValue(int skill);

    // Selections
    void setSkillSelectBtn(int skill, bool on) { forBattle(skill).set(on, kFlush); }
    bool getSkillSelectBtn(int skill) const { return forBattle(skill).get(); }
    void setSkillSelectBtnPvp(int skill, bool on) { forPvp(skill).set(on, kFlush); }
    bool getSkillSelectBtnPvp(int skill) const { return forPvp(skill).get(); }
    void setSkillSelectBtnRaid(int skill, bool on) { forRaid(skill).set(on, kFlush); }
    bool getSkillSelectBtnRaid(int skill) const { return forRaid(skill).get(); }

private:
    // Each mode has its own key, so choosing a skill for one leaves the other two alone. The key
    // is built anew on each call, which is why the selections have no member and no init method.
    static SaveKey<bool> forBattle(int skill) { return {"skill_select_btn_%02d", skill}; }
    static SaveKey<bool> forPvp(int skill) { return {"skill_select_btn_pvp_%02d", skill}; }
    static SaveKey<bool> forRaid(int skill) { return {"skill_select_btn_raid_%02d", skill}; }

    Quests& quests_;
    // Learned and used levels are stored apart: fighting at a lower level loses nothing of what
    // was learned.
    StoredArray<int> learned_{"skill_level_%02d", NAMEINFO::kSkillCount, kNoFlush};
    StoredArray<int> used_{"skill_now_level_%02d", NAMEINFO::kSkillCount, kNoFlush};
};

}  // namespace family
