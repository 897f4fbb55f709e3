// The three raid bosses. A raid battle makes its boss with the unit factory, of unit type `UnitType::RaidBoss1` plus
// the chosen raid's index, once the raid start's reply is held: the boss takes its kind, element and stats from that
// reply, not from the set-up, and reads it once. Every point that it loses counts towards the raid's damage total.
#pragma once

#include "game/combat/monsters/monster.h"
#include "game/combat/monsters/raid_moves.h"
#include "game/combat/monsters/raid_snapshot.h"
#include "game/core/text.h"

class C_UNITMGR;

/// What one raid boss class has of its own; its kind, read from the reply, picks its lines and its figure.
struct RaidBossRow {
    /// Scales every normal attack: its length, when its blow lands, when it is heard, and how fast it plays.
    float attackPace;
    /// Of its hit points left, to a skill's instant kill.
    float skillKillShare;
    TextId name;
    /// With which it enters the field, and greets the hero's fall; the sound is its own only in its own raid.
    const char* pose;
    int poseKind;
    const char* poseSound;
    /// Heard with every hit that it takes.
    const char* hitVoice;
    /// By kind, from 1.
    const raid_moves::SkillAttacks* skillAttacks;
    const raid_moves::Buffs* buffs;
    /// For a kind that has no buff of its own.
    raid_moves::Buff otherBuff;
    float sparkScale = 1;
    /// Speaks with a girl's voice as it casts and dies, whatever the boss wears.
    bool alwaysGirlVoice = false;
    /// Its special skill of the first kind brings stage bosses.
    bool specialSkillSummons = true;
    /// The clones that fall with it.
    void (C_UNITMGR::*killClones)() = nullptr;
};

/// A lone, large boss that the raid hero and his pets fight until one side falls. It comes in from the right, waits
/// at the middle of the field, and strikes whatever hero touches it.
class RaidBoss : public Monster {
public:
    /// Starts reading the figure of the boss of that kind, the raid's number from 1, for a raid about to begin.
    static void readAhead(int kind);

    bool update1(float dt) override;
    bool updateIdleState(float dt) override;
    bool changeState(State state) override;
    bool changeAni(State state) override;
    bool setAttack(C_UNIT* unit) override;

    /// The pose, without leaving its state.
    void setSkillAttack() override;
    using Monster::setSkillAttack;
    /// The strikes or the summons of the kind.
    void setSkillAttack(Layer* layer, int kind, float) override;
    /// Grows with every cast, for as long as it lives.
    void setBuffSkill(int kind);

    // What a raid never has its boss do, though the boss can
    /// The boss stages' special skill: the first kind brings one to three stage bosses, the others halve its health
    /// and cast their element's special skill.
    void setSpecialSkill(int kind);
    /// A summoned dragon's fire, as a rival's dragon breathes it.
    void skillDragonEffect();
    /// One of the items that a one-to-one duel's opponent wore, as his fall leaves it.
    void createItem() const;

protected:
    explicit RaidBoss(const RaidBossRow& row);

    MonsterStats rollStats() override;
    void dress() override;
    /// A gauge twice the usual size, for a boss of this size, with its element well apart from it.
    GaugeLook gaugeLook() const override {
        return {.gauge = {9, -42}, .gaugeScale = 2, .icon = {-50, -42}, .iconScale = 1.5f};
    }
    void labelGauge() override;
    float sparkScale() const override { return row_.sparkScale; }
    Pose poseFor(State state) const override;
    void finishAttack() override { changeState(IDLE); }
    void onHit(const rules::Hit& hit, HitSource source) override;

    TableRow tableRow() const override;
    /// A raid pays by the damage dealt, once the battle is over.
    void payRewards(const Spoils&) override {}
    void onDie() override;
    void onDead() override;

    bool speaksAsGirl() const { return row_.alwaysGirlVoice || snapshot_.girlVoice; }

private:
    void armAttack() override;
    void playAttackSound() override;
    /// What it does once it has rested.
    void decide();
    /// Row `row` of the raids' lines.
    void shoutLine(int row) const;
    void cast(const raid_moves::Volley& volley) const;
    /// Stage bosses of the number, each further to the right.
    void summonStageBosses(int number, int count) const;
    void raiseSwordRain() const;
    void grow(const raid_moves::Buff& buff);
    void summonClone() const;

    RaidBossRow row_;
    RaidSnapshot snapshot_;
    float m_fBuffCoolTime;
    float m_fSkillCoolTime;
    bool m_bIsBuff = false;
    int m_nBuffCount = 0;
};

namespace raid_bosses {
extern const RaidBossRow kFirst;
extern const RaidBossRow kSecond;
extern const RaidBossRow kThird;
}  // namespace raid_bosses

/// The boss of the first raid: slow and heavy blows.
class C_MON_RAID_01 final : public RaidBoss {
public:
    C_MON_RAID_01() : RaidBoss(raid_bosses::kFirst) {}
};

/// The boss of the second raid: quick blows, a girl's voice, and clones of the hero that die with her.
class C_MON_RAID_02 final : public RaidBoss {
public:
    C_MON_RAID_02() : RaidBoss(raid_bosses::kSecond) {}
};

/// The boss of the third raid.
class C_MON_RAID_03 final : public RaidBoss {
public:
    C_MON_RAID_03() : RaidBoss(raid_bosses::kThird) {}
};
