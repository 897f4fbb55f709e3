// Progress in the endless stages, the reset that trades it for soul stones, and the upgrades bought with dia.
#pragma once

#include <algorithm>

#include "game/core/numbers.h"
#include "game/player/stored.h"

inline constexpr int kTopInfinityStage = 3500;

namespace InfinityUpgrade {
enum Kind : int { ResetSoulStones, ResetStageKept, MonsterReward };
inline constexpr int kCount = 10;
}  // namespace InfinityUpgrade

namespace family {

class Quests;

class InfinityStages {
public:
    explicit InfinityStages(Quests& quests) : quests_(quests) {}

    // The current stage
    void initStageInfinityNum() { stage_.load(); }
    /// Moves by `step`, which may be negative.
    void setStageInfinityNum(int step);
    int getStageInfinityNum() const { return stage_.get(); }
    /// A new map every 100 stages, from 1.
    int getInfinityMapType() const { return mapOfStage(getStageInfinityNum()); }
    static int mapOfStage(int stage) { return (stage - 1) / 100 + 1; }
    /// The map's land, which gives it its name and its monsters. From map 21 on, five maps share one.
    int getInfinityMapGroup() const;

    // Records
    void initInfinityMax() { best_.load(); }
    void saveInfinityMax() { best_.save(); }
    int getInfinityMax() const { return best_.get(); }
    void initCumulativeInfinityValue() { steps_.load(); }
    void saveCumulativeInfinityValue() { steps_.save(); }
    int getCumulativeInfinityValue() const { return steps_.get(); }
    void initCumulativeSoulStone() { resetSoulStones_.load(); }
    void saveCumulativeSoulStone() { resetSoulStones_.save(); }
    double getCumulativeSoulStone() const { return resetSoulStones_.get(); }
    void initCumulativeResetCount() { resets_.load(); }
    void saveCumulativeResetCount() { resets_.save(); }
    int getCumulativeResetCount() const { return resets_.get(); }

    // The reset. It grants nothing: the caller reads the value first and pays it out.
    double getSoulStoneValueFromReset() const;
    void setInfinityStageReset();
    /// The stage that the reset goes back to.
    int getStageAfterReset() const;

    // Upgrades
    void initInfinityUpgradeLevel() { upgrades_.load(); }
    void saveInfinityUpgradeLevel(int upgrade) { upgrades_[upgrade].save(); }
    void setInfinityUpgradeLevel(int upgrade, int more) { raiseLevel(upgrades_[upgrade], more); }
    int getInfinityUpgradeLevel(int upgrade) const { return upgrades_.get(upgrade); }
    double getInfinityUpgradeCost(int upgrade) const;
    /// In percent.
    double getInfinityUpgradeValue(int upgrade) const;
    /// Asks the upgrade's row to show its level-up effect.
    void setIsInfinityUpgrade(int upgrade, bool raised) { raisedKey(upgrade).set(raised, kFlush); }
    bool getIsInfinityUpgrade(int upgrade) const { return raisedKey(upgrade).get(); }

    // The stage numbers of the prototype scene. setNowStage and setBossStage add; setNowStage1 assigns.
    void initNowStage() { classicStage_.load(); }
    void saveNowStage() { classicStage_.save(); }
    void setNowStage(int step);
    void setNowStage1(int stage) { classicStage_.set(stage); }
    int getNowStage() const { return classicStage_.get(); }
    double getDestMonStage(float base) const { return growth(base, getNowStage()); }
    void initBossStage() { classicBoss_.load(); }
    void saveBossStage() { classicBoss_.save(); }
    void setBossStage(int step);
    int getBossStage() const { return classicBoss_.get(); }

private:
    static SaveKey<bool> raisedKey(int upgrade) { return {"infinity_upgrade_%02d", upgrade}; }
    void recordStep(int stage);

    Quests& quests_;
    Stored<int> stage_{"stage_infinity_num", kFlush, {.initial = 1, .floor = 1}};
    Stored<int> best_{"stage_infinity_num_max", kNoFlush};
    Stored<int> steps_{"stage_infinity_cumulative_value", kNoFlush};
    Stored<double> resetSoulStones_{"soulstone_cumulative_value", kNoFlush};
    Stored<int> resets_{"cumulative_reset_value", kNoFlush};
    StoredArray<int> upgrades_{"infinity_upgrade_%02d_level", InfinityUpgrade::kCount, kNoFlush};
    Stored<int> classicStage_{"now_stage", kFlush};
    Stored<int> classicBoss_{"boss_Stage", kFlush};
};

}  // namespace family
