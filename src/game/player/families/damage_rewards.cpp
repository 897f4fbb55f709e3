/*
 * Turns the damage of a tower or raid battle into a reward by two table lookups. The first finds
 * the step whose band holds the damage; the second reads that step's row in the column of the
 * wanted reward and boss. The getters without a step argument work it out afresh from the current
 * damage on each call, so resetting the damage changes what they return. The step payments take
 * the step from the caller and ignore the battle.
 */
#include "game/player/families/damage_rewards.h"

#include "game/core/tables.h"
#include "game/player/table_columns.h"

namespace family {
namespace {

using enum DamageRewardColumn;

constexpr int kStepCount = 25;
constexpr int kBossCount = 3;
constexpr int kColumnsPerBoss = 3;

/// The band that holds `damage`. Beyond the last band's bound is the best result, which the last band pays; below
/// the first band, or in a gap between two, there is no band, and 0 pays as the first row.
int stepOf(Table steps, double damage) {
    for (int step = 1; step <= kStepCount; ++step) {
        const TableRow row{steps, step};
        // A band includes its lower bound and excludes its upper one, so damage equal to a bound
        // that two bands share falls in the later band.
        if (row.real(DamageStepColumn::From) <= damage && damage < row.real(DamageStepColumn::Below)) return step;
    }
    if (damage >= TableRow{steps, kStepCount}.real(DamageStepColumn::Below)) return kStepCount;
    return 0;
}

int reward(Table rewards, int step, int boss, DamageRewardColumn column) {
    if (boss < 1 || boss > kBossCount) return 0;
    // The columns repeat in blocks of three per boss, so boss 2 reads 3 columns further than boss
    // 1, and boss 3 reads 6 further. Diamonds have one column that all bosses share.
    return cellInt(rewards, step, Column(column) + (column == Dia ? 0 : (boss - 1) * kColumnsPerBoss));
}

StepPayment payment(Table rewards, int step, int boss) {
    return {.gems = reward(rewards, step, boss, Gems),
            .mythril = reward(rewards, step, boss, Mythril),
            .special = reward(rewards, step, boss, Special)};
}

}  // namespace

int DamageRewards::getTowerDamageStep() const {
    return stepOf(Table::TowerDamageStep, towerDamage_);
}

int DamageRewards::getTowerRewardGem(int boss) const {
    return reward(Table::TowerReward, getTowerDamageStep(), boss, Gems);
}

int DamageRewards::getTowerRewardMythril(int boss) const {
    return reward(Table::TowerReward, getTowerDamageStep(), boss, Mythril);
}

int DamageRewards::getTowerRewardSpecialGrocery(int boss) const {
    return reward(Table::TowerReward, getTowerDamageStep(), boss, Special);
}

StepPayment DamageRewards::getTowerStepPayment(int step, int boss) const {
    return payment(Table::TowerReward, step, boss);
}

int DamageRewards::getRaidDamageStep() const {
    return stepOf(Table::RaidDamageStep, raidDamage_);
}

int DamageRewards::getRaidRewardGem(int boss) const {
    return reward(Table::RaidReward, getRaidDamageStep(), boss, Gems);
}

int DamageRewards::getRaidRewardMythril(int boss) const {
    return reward(Table::RaidReward, getRaidDamageStep(), boss, Mythril);
}

int DamageRewards::getRaidRewardSpecialGrocery(int boss) const {
    return reward(Table::RaidReward, getRaidDamageStep(), boss, Special);
}

int DamageRewards::getRaidDia(int boss) const {
    return reward(Table::RaidReward, getRaidDamageStep(), boss, Dia);
}

StepPayment DamageRewards::getRaidStepPayment(int step, int boss) const {
    StepPayment paid = payment(Table::RaidReward, step, boss);
    paid.diamonds = reward(Table::RaidReward, step, boss, Dia);
    return paid;
}

}  // namespace family
