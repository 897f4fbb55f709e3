#pragma once

#include "game/combat/monsters/wave_monster.h"

/// A monster of the Varesh campaign: one of the thirty of its map, at the level of its stage. A stronger one is the
/// boss of most stages, and only the boss pays more than coins, experience and the odd item.
class C_MON_VARESH final : public LevelledMonster {
public:
    C_MON_VARESH();

    void setDie() override { dieTurningFoeAway(); }
    /// Runs home at once, even from beside the hero: its run is what starts its next attack.
    bool updateIdleState(float dt) override;

private:
    MonsterStats rollStats() override;
    void dress() override;
    void payRewards(const Spoils& spoils) override;
    void payBossExtras(const Spoils& spoils) const;
    void createItem() const;
};
