// The damage dealt in the running tower or raid battle, and the rewards that it earns.
#pragma once

#include <algorithm>

#include "game/player/stored.h"

namespace family {

/// What one damage step pays. Towers pay no diamonds.
struct StepPayment {
    int diamonds = 0;
    int gems = 0;
    int mythril = 0;
    int special = 0;
};

/// `boss` is the tower's or raid's number plus one; any but 1..3 earns nothing.
class DamageRewards {
public:
    // Towers. The setter adds; the step is 1..25, or 0 when none matches.
    void setTowerDamage(double more) { towerDamage_ = std::max(towerDamage_ + more, 0.0); }
    void resetTowerDamage() { towerDamage_ = 0; }
    double getTowerDamage() const { return towerDamage_; }
    int getTowerDamageStep() const;
    int getTowerRewardGem(int boss) const;
    int getTowerRewardMythril(int boss) const;
    int getTowerRewardSpecialGrocery(int boss) const;
    /// What step `step`, 1..25, pays, whatever the damage of the battle.
    StepPayment getTowerStepPayment(int step, int boss) const;

    // Raids
    void setRaidDamage(double more) { raidDamage_ = std::max(raidDamage_ + more, 0.0); }
    void resetRaidDamage() { raidDamage_ = 0; }
    double getRaidDamage() const { return raidDamage_; }
    int getRaidDamageStep() const;
    int getRaidRewardGem(int boss) const;
    int getRaidRewardMythril(int boss) const;
    int getRaidRewardSpecialGrocery(int boss) const;
    int getRaidDia(int boss) const;
    StepPayment getRaidStepPayment(int step, int boss) const;

    // What the last raid paid, which a rewarded ad pays again. Its number is 0 when there is none.
    void resetRewardRaidInfo() { paid_ = {}; }
    void setRewardRaidNum(int boss) { paid_.boss = boss; }
    int getRewardRaidNum() const { return paid_.boss; }
    void setRewardRaidGemType(int material) { paid_.gemKind = material; }
    int getRewardRaidGemType() const { return paid_.gemKind; }
    void setRewardRaidGemEA(int count) { paid_.gems = count; }
    int getRewardRaidGemEA() const { return paid_.gems; }
    void setRewardRaidMythilEA(int count) { paid_.mythril = count; }
    int getRewardRaidMythilEA() const { return paid_.mythril; }
    void setRewardRaidSpecailGroceryEA(int count) { paid_.special = count; }
    int getRewardRaidSpecailGroceryEA() const { return paid_.special; }

private:
    struct RaidPayment {
        int boss, gemKind, gems, mythril, special;
    };

    double towerDamage_ = 0, raidDamage_ = 0;
    RaidPayment paid_{};
};

}  // namespace family
