// The three raid bosses. A raid battle makes its boss with the unit factory, of unit type `UnitType::RaidBoss1` plus
// the chosen raid's index, once the raid start's reply is held: the boss takes its kind, element and stats from that
// reply, not from the set-up, and reads it once. Every point that it loses counts towards the raid's damage total.
#pragma once

#include "game/combat/monsters/monster.h"
#include "game/combat/monsters/raid_snapshot.h"
#include "game/core/text.h"

class C_UNITMGR;

/// What one raid boss class has of its own; its kind, read from the reply, picks its lines and its figure.
struct RaidBossRow {
    /// Scales every normal attack: its length, when its blow lands, when it is heard, and how fast it plays.
    float attackPace;
    TextId name;
    float sparkScale = 1;
    /// Speaks with a girl's voice as it casts and dies, whatever the boss wears.
    bool alwaysGirlVoice = false;
    /// The clones that fall with it.
    void (C_UNITMGR::*killClones)() = nullptr;
};

/// A lone, large boss that the raid hero and his pets fight until one side falls. It comes in from the right, waits
/// at the middle of the field, and strikes whatever hero touches it.
class RaidBoss : public Monster {
public:
    bool changeAni(State state) override;
    bool setAttack(C_UNIT* unit) override;

protected:
    explicit RaidBoss(const RaidBossRow& row);

    MonsterStats rollStats() override;
    void dress() override;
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

    RaidBossRow row_;
    RaidSnapshot snapshot_;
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
