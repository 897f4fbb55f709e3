// The floor bosses of the boss tower and of the dragon tower. A floor's number is the boss's.
#pragma once

#include "game/combat/monsters/boss_monster.h"

/// A floor boss adds every point that it loses to the floor's damage total, by which the tower ranks its players.
/// Its fall changes nothing of the battle's pace.
class TowerMonster : public BossMonster {
protected:
    using BossMonster::BossMonster;

    void onHit(const rules::Hit& hit, HitSource source) override;
    void showFinish() override {}
    void endSlowMotion() override {}
};

/// A stage boss of the boss tower, at its floor's strength, whatever difficulty the boss stages are played at.
class C_MON_TOWER_BOSS final : public TowerMonster {
public:
    C_MON_TOWER_BOSS();

    /// Starts reading the figure of that floor's boss, for a floor to come. A floor past the table has none.
    static void readAhead(int floor);
};

/// A dragon of the dragon tower.
class C_MON_TOWER_DRAGON final : public TowerMonster {
public:
    C_MON_TOWER_DRAGON();

    /// As the boss tower's.
    static void readAhead(int floor);

    void createSoulStone() const;

private:
    /// The riders' figures, should the tower ever climb past its wild dragons; they keep a dragon's moves.
    bool facesRight() const override;
};
