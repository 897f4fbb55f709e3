// The potions that the hero carries into battle: levels, counts, effects and weight.
#pragma once

#include "game/core/name_info.h"
#include "game/player/stored.h"

namespace family {

class HeroStats;

/// `kind` is a NAMEINFO::E_POTION.
class Potions {
public:
    explicit Potions(const HeroStats& stats) : stats_(stats) {}

    void initPotionLv() { levels_.load(); }
    void savePotionLv(int kind, bool flush) { levels_[kind].save(flush); }
    int getPotionLv(int kind) const { return levels_.get(kind); }
    void upgradePotionLv(int kind, int levels) { raiseLevel(levels_[kind], levels); }
    double getPotionUpgradeCost(int kind) const;
    double getPotionEffectValue(int kind) const { return getPvpPotionEffectValue(kind, getPotionLv(kind)); }
    static double getPvpPotionEffectValue(int kind, int level);

    // How many are carried
    void initPotionEa() { counts_.load(); }
    void savePotionEa(int kind) { counts_[kind].save(); }
    void setPotionEa(int kind, int more);
    void resetPotionEa();
    int getPotionEa(int kind) const { return counts_.get(kind); }

    // Weight
    static int getPotionWeight(int kind);
    void initPotionTotalWeight();
    double getPotionTotalWeight() const { return totalWeight_; }
    /// Whether the hero can carry the potions, and whether one more of a kind too.
    bool isWeightOk_PotionLv() const;
    bool isWeightOk_PotionEa(int kind) const;
    /// An overloaded hero may not start a battle.
    bool isBattleOk() const { return isWeightOk_PotionLv(); }

private:
    const HeroStats& stats_;
    StoredArray<int> levels_{"potion_level_%02d", NAMEINFO::kPotionCount, kNoFlush};
    StoredArray<int> counts_{"potion_ea_%02d", NAMEINFO::kPotionCount, kNoFlush, {.floor = 0}};
    double totalWeight_ = 0;
};

}  // namespace family
