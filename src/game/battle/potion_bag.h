// The potions that one hero carries through one battle, and when the automatic mode drinks them. The stored loadout is
// never touched: every battle starts with a full bag.
#pragma once

#include <array>

#include "game/core/name_info.h"

class C_UNIT;
struct Snapshot;

class PotionBag {
public:
    using Counts = std::array<int, NAMEINFO::kPotionCount>;
    using Effects = std::array<double, NAMEINFO::kPotionCount>;

    PotionBag(const Counts& counts, const Effects& effects) : m_nPotionCount(counts), m_dPotionValue(effects) {}
    static PotionBag ofPlayer();
    /// What another player's sheet says that he carries, at his potions' levels.
    static PotionBag ofSheet(const Snapshot& sheet);
    /// What the hero tower's guardian carries on `floor`, at that floor's potion level.
    static PotionBag ofTowerFloor(int floor);

    int count(int kind) const { return m_nPotionCount.at(kind); }
    bool isEmpty() const;
    /// Whether the hero is low enough for a restoring potion, or lacks the buff.
    bool isCalledFor(int kind, const C_UNIT& hero) const;
    /// False when none is left.
    bool drink(int kind, C_UNIT& hero);

private:
    Counts m_nPotionCount;
    Effects m_dPotionValue;
};

/// The state of the buff that a potion gives.
struct PotionBuff {
    /// `kind` is one of the four timed potions.
    static PotionBuff of(int kind, const C_UNIT& hero);

    bool running = false;
    float secondsLeft = 0;
};
