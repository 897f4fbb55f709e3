// The twenty Varesh buildings, each of which pays gold at its own interval.
#pragma once

#include <array>

#include "game/player/stored.h"

namespace family {

class Wallet;

// Levels are saved, while the two running timers are kept in memory. Call initVareshIntervalTime
// before the first updateVaresh: the countdowns start at 0, so any positive step would otherwise
// pay at once.
class Buildings {
public:
    static constexpr int kBuildingCount = 20;

    // Only a reference is kept, so the wallet must outlive this object.
    explicit Buildings(Wallet& wallet) : wallet_(wallet) {}

    void initVareshLevel() { levels_.load(); }
    void saveVareshLevel(int building) { levels_[building].save(); }
    // Adds to the level: 1 raises it by one, and the next cost and income follow from the new
    // level.
    void setVareshLevel(int building, int more) { levels_[building].add(more); }
    int getVareshLevel(int building) const { return levels_.get(building); }
    double getVareshUpgradeCost(int building) const;
    double getVareshGetGoldSum(int building) const;

    void initVareshNowTime() { storedTimes_.load(); }
    void saveVareshNowTime();
    float getNowTime(int building) const { return storedTimes_.get(building); }

    // The seconds until the next income, and since the last
    void initVareshIntervalTime();
    // The index must be 0 to 19, as the array access does not check it.
    float getVareshIntervalTime(int building) const { return untilIncome_[building]; }
    void initVareshCheckTime() { sinceIncome_ = {}; }
    float getVareshCheckTime(int building) const { return sinceIncome_[building]; }
    void updateVaresh(float seconds);

private:
    Wallet& wallet_;
    StoredArray<int> levels_{"varesh_%02d_level", kBuildingCount, kFlush};
    StoredArray<float> storedTimes_{"varesh_%02d_now_time", kBuildingCount, kNoFlush};
    std::array<float, kBuildingCount> untilIncome_{};
    std::array<float, kBuildingCount> sinceIncome_{};
};

}  // namespace family
