/*
 * Prices the buildings and pays their gold from the Varesh table and the current levels. Each
 * update moves two timers per building, and a timer that runs out adds income to the wallet.
 */
#include "game/player/families/buildings.h"

#include "game/core/tables.h"
#include "game/player/families/wallet.h"
#include "game/player/table_columns.h"

namespace family {
namespace {

using enum VareshBuildingColumn;

double cell(int building, VareshBuildingColumn column) {
    // Buildings count from 0 but their table rows from 1, so building 0 reads row 1.
    return cellReal(Table::Varesh, building + 1, column);
}

float intervalOf(int building) {
    return static_cast<float>(cell(building, Interval));
}

}  // namespace

double Buildings::getVareshUpgradeCost(int building) const {
    return cell(building, Cost) + cell(building, CostStep) * getVareshLevel(building);
}

double Buildings::getVareshGetGoldSum(int building) const {
    // Level 0 makes the product 0, so such a building pays nothing although its timer runs.
    return cell(building, Income) * getVareshLevel(building) * cell(building, IncomeFactor);
}

void Buildings::saveVareshNowTime() {
    storedTimes_.save();
    saveStore().flush();
}

void Buildings::initVareshIntervalTime() {
    for (int building = 0; building < kBuildingCount; ++building) untilIncome_[building] = intervalOf(building);
}

void Buildings::updateVaresh(float seconds) {
    for (int building = 0; building < kBuildingCount; ++building) {
        sinceIncome_[building] += seconds;
        untilIncome_[building] -= seconds;
        if (untilIncome_[building] >= 0) continue;
        // Starts a full interval and pays once, however far past zero the timer went: with 0.5
        // seconds left, an update of 1 second restarts at the whole interval.
        untilIncome_[building] = intervalOf(building);
        sinceIncome_[building] = 0;
        wallet_.addGold(getVareshGetGoldSum(building), false);
    }
}

}  // namespace family
