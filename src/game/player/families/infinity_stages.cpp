/*
 * Moves the player through the endless stages and works out what a reset pays and where it leads.
 * A move feeds the best stage, the step count and the story quest together. Payout and kept stage
 * both derive from the current stage and the upgrade levels, so a reset replaces the stage last.
 */
#include "game/player/families/infinity_stages.h"

#include <climits>

#include "game/core/tables.h"
#include "game/player/families/quests.h"
#include "game/player/families/wallet.h"
#include "game/player/player_links.h"
#include "game/player/table_columns.h"

namespace family {
namespace {

constexpr double kFirstUpgradeCost = 10;
constexpr int kTopClassicBoss = 30;

}  // namespace

// At the top stage a further step of 1 gives 3501, which records nothing and leaves the stage at
// 3500.
void InfinityStages::setStageInfinityNum(int step) {
    const int stage = std::max(saturatingAdd(stage_.get(), step), 1);
    if (stage <= kTopInfinityStage) recordStep(stage);
    stage_.set(std::min(stage, kTopInfinityStage));
}

// Adding 4 rounds the division up: maps 21 to 25 give 21, map 26 gives 22.
int InfinityStages::getInfinityMapGroup() const {
    constexpr int kLastSingle = 20;
    constexpr int kLastShared = 40;
    const int map = getInfinityMapType();
    return map > kLastSingle && map <= kLastShared ? kLastSingle + (map - kLastSingle + 4) / 5 : map;
}

// A call counts as one step, whatever distance it covered.
void InfinityStages::recordStep(int stage) {
    if (stage > best_.get()) best_.set(stage);
    steps_.add(1);
    if (stage > quests_.getQuest_Story_Value(StoryQuest::InfinityStage)) {
        quests_.setQuest_Story_Value_Max(StoryQuest::InfinityStage, stage);
    }
}

// The two bonuses multiply: a base of 200 with 10 and 20 percent gives 220, then 264.
double InfinityStages::getSoulStoneValueFromReset() const {
    const double base = cellReal(Table::InfinityReset, stage_.get(), InfinityResetColumn::SoulStones);
    const double upgraded = base + getInfinityUpgradeValue(InfinityUpgrade::ResetSoulStones) * kPercent * base;
    return upgraded * (1 + service<PlayerGearLink>().stoneOptionStat(NAMEINFO::kOptionSoulStoneBonus) * kPercent);
}

// The payout is summed before the stage moves, since it is read from the row of the stage being
// left.
void InfinityStages::setInfinityStageReset() {
    resets_.add(1);
    quests_.setQuest_Story_Value(StoryQuest::InfinityResets, 1);
    quests_.countDaily(DailyQuest::InfinityReset);
    resetSoulStones_.set(std::min(resetSoulStones_.get() + getSoulStoneValueFromReset(), kLargestAmount));
    stage_.set(getStageAfterReset());
}

// Keeping 25 percent of stage 1000 leads to 250; with nothing kept the result is raised to 1.
int InfinityStages::getStageAfterReset() const {
    const double kept = getInfinityUpgradeValue(InfinityUpgrade::ResetStageKept) * kPercent;
    return std::max(truncateToInt(stage_.get() * kept), 1);
}

// The first level has a flat price; later ones add a linear and a growing part. Upgrades count
// from 0, table rows from 1.
double InfinityStages::getInfinityUpgradeCost(int upgrade) const {
    const int level = getInfinityUpgradeLevel(upgrade);
    if (level <= 0) return kFirstUpgradeCost;
    const TableRow row{Table::InfinityStageUpgrade, upgrade + 1};
    const double base = row.real(InfinityUpgradeColumn::Cost);
    return level * base + growth(row.real(InfinityUpgradeColumn::CostGrowth), level) * base;
}

double InfinityStages::getInfinityUpgradeValue(int upgrade) const {
    return cellReal(Table::InfinityStageUpgrade, upgrade + 1, InfinityUpgradeColumn::EffectStep) *
           getInfinityUpgradeLevel(upgrade);
}

// INT_MIN as the lower bound leaves only the top as a real limit.
void InfinityStages::setNowStage(int step) {
    addOrRefuse(classicStage_, step, INT_MIN, kTopInfinityStage);
}

void InfinityStages::setBossStage(int step) {
    addOrRefuse(classicBoss_, step, INT_MIN, kTopClassicBoss);
}

}  // namespace family
