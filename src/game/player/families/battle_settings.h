// How the player wants battles to run: difficulty, speed, automation and the swing gauge.
#pragma once

#include <algorithm>

#include "game/player/families/entries.h"
#include "game/player/stored.h"

namespace AutoMode {
// The mode is saved as its number under "auto_type", so renumbering these would change what
// existing saves mean. The enum is unscoped, so its values pass as the plain int that setAutoType
// takes.
enum Kind : int { Manual, Potions, PotionsAndSkills };
}

namespace family {

// Holds the choices and leaves acting on them to its callers. Nearly all of them are saved fields,
// each with its own key; the swing gauge alone lives in memory. The setters for difficulty take a
// step, while the others take the new value itself.
class BattleSettings {
public:
    // Infinity difficulties count from 0, so there are five, and stepping reaches multipliers from
    // 1 to 5.
    static constexpr int kTopInfinityDifficulty = 4;
    // Boss difficulties count from 1, and the same top serves the stage, weekly and guild bosses.
    static constexpr int kTopBossDifficulty = 10;
    /// The first infinity stage from which the run can be reset.
    static constexpr int kEarliestReset = 30;

    // Difficulties. The setters step; a step past either end gives the lowest. "Dest" is the monsters' multiplier.
    void initInfinityDifficulty() { infinity_.load(); }
    // From 3, a step of 1 gives 4; another goes past the top and gives 0. A step of -1 from 0
    // stays at 0.
    void setInfinityDifficulty(int step) { addOrWrap(infinity_, step, 0, kTopInfinityDifficulty); }
    int getInfinityDifficulty() const { return infinity_.get(); }
    float getInfinityDifficultyDest() const;
    void initBossDifficulty() { boss_.load(); }
    // The lowest is 1 here, so a step of 1 from 10 gives 1, as does a step of -1 from 1.
    void setBossDifficulty(int step) { addOrWrap(boss_, step, 1, kTopBossDifficulty); }
    int getBossDifficulty() const { return boss_.get(); }
    float getBossDifficultyDest() const;
    void initBossWeekDifficulty(int boss) { weekly_[boss].load(); }
    // Each weekly boss keeps its own difficulty, so stepping one leaves the others alone. The
    // index picks the save key as well as the value.
    void setBossWeekDifficulty(int boss, int step) { addOrWrap(weekly_[boss], step, 1, kTopBossDifficulty); }
    int getBossWeekDifficulty(int boss) const { return weekly_.get(boss); }
    void initBossGuildDifficulty(int boss) { guild_[boss].load(); }
    void setBossGuildDifficulty(int boss, int step) { addOrWrap(guild_[boss], step, 1, kTopBossDifficulty); }
    int getBossGuildDifficulty(int boss) const { return guild_.get(boss); }

    void initGameSpeed() { speed_.load(); }
    // The caller decides about the flush here, in place of the setting declared with the field.
    void saveGameSpeed(bool flush) { speed_.save(flush); }
    void setGameSpeed(float speed) { speed_.set(speed); }
    float getGameSpeed() const { return speed_.get(); }

    void initAutoType() { autoMode_.load(); }
    void saveIsAuto() { autoMode_.save(); }
    void setAutoType(int mode) { autoMode_.set(mode); }
    int getAutoType() const { return autoMode_.get(); }

    // The endless stages: how far a restart steps back, and the stage past which a reset follows.
    void initIsAutoRestart() { restartInfinity_.load(); }
    void saveIsAutoRestart() { restartInfinity_.save(); }
    // The second argument leaves it to the caller whether the change is saved too;
    // saveIsAutoRestart can write the value later.
    void setIsAutoRestart(bool on, bool save) { restartInfinity_.change(on, save); }
    bool getIsAutoRestart() const { return restartInfinity_.get(); }
    // Flushed on every change, so this setting needs no separate save method.
    void setAutoRestartStage(int stages) { stepBack_.set(stages, kFlush); }
    int getAutoRestartStage() const { return stepBack_.get(); }
    void initIsAutoReset() { resetInfinity_.load(); }
    void saveIsAutoReset() { resetInfinity_.save(); }
    void setIsAutoReset(bool on, bool save) { resetInfinity_.change(on, save); }
    bool getIsAutoReset() const { return resetInfinity_.get(); }
    void setAutoReset(int stage) { resetStage_.set(stage, kFlush); }
    // The lower bound is applied on reading, not on setting: a stored 0 or 12 gives 30, while 45
    // gives 45. Read the stage through this method, since the field itself may hold less.
    int getAutoReset() const { return std::max(resetStage_.get(), kEarliestReset); }

    // The other modes
    void initIsAutoRestart_Varesh() { restartVaresh_.load(); }
    void saveIsAutoRestart_Varesh() { restartVaresh_.save(); }
    void setIsAutoRestart_Varesh(bool on, bool save) { restartVaresh_.change(on, save); }
    bool getIsAutoRestart_Varesh() const { return restartVaresh_.get(); }
    void initIsAutoRestart_Boss() { restartBoss_.load(); }
    void saveIsAutoRestart_Boss() { restartBoss_.save(); }
    void setIsAutoRestart_Boss(bool on, bool save) { restartBoss_.change(on, save); }
    bool getIsAutoRestart_Boss() const { return restartBoss_.get(); }
    void initIsAutoNext_Boss() { nextBoss_.load(); }
    void saveIsAutoNext_Boss() { nextBoss_.save(); }
    void setIsAutoNext_Boss(bool on, bool save) { nextBoss_.change(on, save); }
    bool getIsAutoNext_Boss() const { return nextBoss_.get(); }
    void initIsAutoRestart_InfinityPvp() { restartEndlessPvp_.load(); }
    void saveIsAutoRestart_InfinityPvp() { restartEndlessPvp_.save(); }
    void setIsAutoRestart_InfinityPvp(bool on, bool save) { restartEndlessPvp_.change(on, save); }
    bool getIsAutoRestart_InfinityPvp() const { return restartEndlessPvp_.get(); }

    // The swing gauge of the boss battles
    void initSwingModeOn() { swingMode_.load(); }
    void setSwingModeOn(bool on) { swingMode_.set(on); }
    bool getSwingModeOn() const { return swingMode_.get(); }
    // Out-of-range points are pulled to the nearest end: 3.4 becomes 3 and -0.5 becomes 0.
    void setSwingGagePoint(float point) { swingGauge_ = std::clamp(point, 0.0f, 3.0f); }
    float getSwingGagePoint() const { return swingGauge_; }

private:
    Stored<int> infinity_{"infinity_stage_difficulty", kNoFlush};
    // A choice of difficulty is made once and kept, so it is written at once.
    Stored<int> boss_{"boss_stage_difficulty", kFlush, {.initial = 1}};
    // The floor of 1 matches the lowest value that a step can give, so a saved value below it does
    // not count as a difficulty.
    StoredArray<int> weekly_{"boss_week_difficulty_%02d", kWeeklyBossCount, kFlush, {.initial = 1, .floor = 1}};
    // A difficulty past the top would read another boss's row.
    StoredArray<int> guild_{
        "boss_guild_difficulty_%02d", kGuildBossCount, kFlush, {.floor = 1, .ceiling = kTopBossDifficulty}};
    Stored<float> speed_{"game_speed", kNoFlush, {.initial = 1}};
    Stored<int> autoMode_{"auto_type", kNoFlush};
    Stored<bool> restartInfinity_{"auto_restart", kFlush};
    SaveKey<int> stepBack_{"item_auto_restart_stage"};
    Stored<bool> resetInfinity_{"auto_reset", kFlush};
    SaveKey<int> resetStage_{"infinity_auto_reset_value"};
    Stored<bool> restartVaresh_{"auto_restart_varesh", kFlush};
    Stored<bool> restartBoss_{"auto_restart_boss", kFlush};
    Stored<bool> nextBoss_{"auto_next_boss", kFlush};
    Stored<bool> restartEndlessPvp_{"auto_restart_infinity_pvp", kFlush};
    Stored<bool> swingMode_{"swing_mode", kNoFlush};
    // Never saved, so it starts at 1 with each new object.
    float swingGauge_ = 1;
};

}  // namespace family
