// The three pools of skill effects. Each `createSkill` starts one effect, and returns null for an unknown skill.
#pragma once

#include "game/combat/skills/skill_pool.h"
#include "game/core/singleton.h"

class C_SKILL;
class C_UNIT;
class EnemySkill;

/// Who cast a hero skill, for the skills that act on the caster or copy it.
struct SkillCaster {
    /// Its clone is built from the sheet that it was built from.
    C_UNIT* unit = nullptr;
    /// The unit type of the caster's clones, for a caster that is not the player's hero.
    int cloneType = 0;
    /// Whether the heal's glow and the defence of Berserk reach the caster. The tower's hero is left out.
    bool findsItself = true;
    /// The percent that the caster's stones add to skill damage; counts for a rival only.
    double rivalBonus = 0;
};

/// The skills of heroes and rivals.
class C_SKILLMGR : public SkillPool, public Singleton<C_SKILLMGR> {
public:
    /// `side` is a `SkillSide`. `level` counts for a rival only.
    C_SKILL* createSkill(Layer* layer, int skillIndex, Vec2 position, float attack, float delay, int side, int level,
                         const SkillCaster& caster = {});
    /// Reads the skeletons of the skill's effects on another thread, and has their pictures decoded, so that its first
    /// cast pays for neither: for one who carries it into a battle. What no one carries is left unread, and takes no
    /// memory in that battle.
    static void readAhead(int skillIndex);
};

/// A pool of skills that strike the player's side, in kinds 1 to 5.
class EnemySkillPool : public SkillPool {
public:
    EnemySkill* createSkill(Layer* layer, int kind, Vec2 position, float attack, float delay, int level);
    /// An effect of the first kind that is never started.
    EnemySkill* createSkill();

protected:
    using Constructor = EnemySkill* (*)(int kind);
    explicit EnemySkillPool(Constructor construct) : construct_(construct) {}

private:
    Constructor construct_;
};

/// The bosses' skills, one for each element.
class C_MON_SKILLMGR : public EnemySkillPool, public Singleton<C_MON_SKILLMGR> {
public:
    C_MON_SKILLMGR();
};

class C_RAID_SKILLMGR : public EnemySkillPool, public Singleton<C_RAID_SKILLMGR> {
public:
    C_RAID_SKILLMGR();
};

inline C_SKILLMGR& heroSkills() {
    return C_SKILLMGR::instance();
}

inline C_MON_SKILLMGR& monsterSkills() {
    return C_MON_SKILLMGR::instance();
}

inline C_RAID_SKILLMGR& raidSkills() {
    return C_RAID_SKILLMGR::instance();
}
