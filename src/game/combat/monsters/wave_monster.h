// The monsters that are read from "monster_stat" by level, and picked out of a land's skeleton by number.
#pragma once

#include "game/combat/monsters/monster.h"

class LevelledMonster : public Monster {
protected:
    using Monster::Monster;

    /// A level beyond the table counts as its last.
    TableRow tableRow() const final;
    /// The stats of the level and the element of a row of "monster_list"; the gold is varied, but has no bonus yet.
    MonsterStats readKind(int listRow);
    void wearKind(const std::string& dataFile, const std::string& atlasFile);

    void createInhanceRoll(float times = 1) const { scatterByNumber(pickups::Kind::EnhanceRoll, times); }
    void createSoulStone(float times = 1) const { scatterByNumber(pickups::Kind::SoulStone, times); }

private:
    void scatterByNumber(pickups::Kind kind, float times) const;
};

/// The monster of every wave of the endless stages; an elite one closes the stage.
class C_MON_01 final : public LevelledMonster {
public:
    C_MON_01() : LevelledMonster(hit_profiles::waveMonster()) {}

private:
    MonsterStats rollStats() override;
    void dress() override;
    void onHit(const rules::Hit& hit, HitSource source) override;
    void payRewards(const Spoils& spoils) override;
    void payEliteExtras(const Spoils& spoils) const;
    void createItem() const;
};

/// A minion that a boss summons. The difficulty neither strengthens it nor raises its rewards.
class C_MON_SUMMON final : public LevelledMonster {
public:
    C_MON_SUMMON() : LevelledMonster(hit_profiles::minion()) {}

private:
    MonsterStats rollStats() override;
    void dress() override;
    void payRewards(const Spoils& spoils) override;
    void createItem() const;
};

/// What the endless stages make of a table's experience, at the chosen difficulty.
float infinityExpFactor();
