// How many more times each boss, raid and competition may be entered. The refills are triggered from outside.
#pragma once

#include <vector>

#include "game/player/families/server_status.h"
#include "game/player/stored.h"

namespace CompetitionMode {
/// The three towers are FirstTower + the tower's number.
enum Kind : int { EndlessPvp, Mirror, FirstTower = 3 };
/// The save has room for ten, of which six are loaded.
inline constexpr int kLoadedCount = 6;
}  // namespace CompetitionMode

inline constexpr int kBossStageCount = 20;
inline constexpr int kWeeklyBossCount = 5;
inline constexpr int kGuildBossCount = 3;
/// The day offers three raids, numbered from 0 in a battle record and from 1 as the chosen raid.
inline constexpr int kRaidCount = 3;
/// The three towers, whose entries are the competitions' last.
inline constexpr int kTowerCount = CompetitionMode::kLoadedCount - CompetitionMode::FirstTower;
/// The save has room for five raids' entries.
inline constexpr int kRaidSlotCount = 5;

/// Which weekly bosses a weekday opens, Monday being 1: each working day has one, and the weekend shares out all five.
std::vector<int> weeklyBossesOpenOn(int weekday);

namespace family {

/// The count setters spend: their second argument is the number of entries to take.
class Entries {
public:
    static constexpr int kBossEntries = 3, kWeeklyEntries = 3, kGuildEntries = 2, kRaidEntries = 2, kTowerEntries = 3;

    // Boss stages. The flag is true while all are refilled; the time is when the refill period began.
    void initBossCount(int boss) { bosses_[boss].load(); }
    void saveBossCount(int boss) { bosses_[boss].save(); }
    void setBossCount(int boss, int spent) { spend(bosses_[boss], spent); }
    int getBossCount(int boss) const { return bosses_.get(boss); }
    void resetBossCount(int boss) { bosses_[boss].set(kBossEntries); }
    void initBossIsReset() { bossesRefilled_.load(); }
    void saveBossIsReset() { bossesRefilled_.save(); }
    void setBossIsReset(bool refilled) { bossesRefilled_.set(refilled); }
    bool getBossIsReset() const { return bossesRefilled_.get(); }
    void initBossResetTime() { bossPeriodStart_.load(); }
    void saveBossResetTime() { bossPeriodStart_.save(); }
    void setBossResetTime(unsigned time) { bossPeriodStart_.set(time); }
    unsigned getBossResetTime() const { return bossPeriodStart_.get(); }

    // Weekly bosses
    void initBossWeekCount(int boss) { weekly_[boss].load(); }
    void saveBossWeekCount(int boss, bool flush) { weekly_[boss].save(flush); }
    void setBossWeekCount(int boss, int spent);
    int getBossWeekCount(int boss) const { return weekly_.get(boss); }
    void resetBossWeekCount(int boss) { weekly_[boss].set(kWeeklyEntries); }
    void setBossWeekTotalEnterCount(int more) { weeklyEntriesMade_.add(more, kFlush); }
    int getBossWeekTotalEnterCount() const { return weeklyEntriesMade_.get(); }
    void initBossWeekIsReset() { weeklyRefilled_.load(); }
    void saveBossWeekIsReset() { weeklyRefilled_.save(); }
    void setBossWeekIsReset(bool refilled) { weeklyRefilled_.set(refilled); }
    bool getBossWeekIsReset() const { return weeklyRefilled_.get(); }
    void setIsFirstBossWeek(bool prepared) { weeklyPrepared_.set(prepared, kFlush); }
    bool getIsFirstBossWeek() const { return weeklyPrepared_.get(); }

    // Guild bosses
    void initBossGuildCount(int boss) { guild_[boss].load(); }
    void saveBossGuildCount(int boss, bool flush) { guild_[boss].save(flush); }
    void setBossGuildCount(int boss, int spent);
    int getBossGuildCount(int boss) const { return guild_.get(boss); }
    void resetBossGuildCount(int boss) { guild_[boss].set(kGuildEntries); }
    void setBossGuildTotalEnterCount(int more) { guildEntriesMade_.add(more, kFlush); }
    int getBossGuildTotalEnterCount() const { return guildEntriesMade_.get(); }
    void initBossGuildIsReset() { guildRefilled_.load(); }
    void saveBossGuildIsReset() { guildRefilled_.save(); }
    void setBossGuildIsReset(bool refilled) { guildRefilled_.set(refilled); }
    bool getBossGuildIsReset() const { return guildRefilled_.get(); }
    void setIsFirstBossGuild(bool prepared) { guildPrepared_.set(prepared, kFlush); }
    bool getIsFirstBossGuild() const { return guildPrepared_.get(); }

    // Raids
    void initRaidCount(int raid) { raids_[raid].load(); }
    void saveRaidCount(int raid) { raids_[raid].save(); }
    void setRaidCount(int raid, int spent) { spend(raids_[raid], spent); }
    int getRaidCount(int raid) const { return raids_.get(raid); }
    void resetRaidCount(int raid) { raids_[raid].set(kRaidEntries); }
    void initRaidIsReset() { raidsRefilled_.load(); }
    void saveRaidIsReset() { raidsRefilled_.save(); }
    void setRaidIsReset(bool refilled) { raidsRefilled_.set(refilled); }
    bool getRaidIsReset() const { return raidsRefilled_.get(); }
    void initRaidResetTime() { raidPeriodStart_.load(); }
    void saveRaidResetTime() { raidPeriodStart_.save(); }
    void setRaidResetTime(unsigned time) { raidPeriodStart_.set(time); }
    unsigned getRaidResetTime() const { return raidPeriodStart_.get(); }

    // Competitions
    void initCompetitionCount(int mode) { competitions_[mode].load(); }
    void saveCompetitionCount(int mode) { competitions_[mode].save(); }
    void setCompetitionCount(int mode, int spent) { spend(competitions_[mode], spent); }
    int getCompetitionCount(int mode) const { return competitions_.get(mode); }
    void resetCompetitionCount(int mode);

    /// What the new day refills: every raid, competition and guild boss.
    void refillDailyEntries();

private:
    StoredArray<int> bosses_{"boss_count_%02d", kBossStageCount, kFlush};
    Stored<bool> bossesRefilled_{"boss_is_reset", kFlush};
    Stored<unsigned> bossPeriodStart_{"boss_reset_time", ServerStatus::kClockKept, kFlush};
    StoredArray<int> weekly_{"boss_week_count_%02d", kWeeklyBossCount, kNoFlush};
    SaveKey<int> weeklyEntriesMade_{"week_total_enter_count"};
    Stored<bool> weeklyRefilled_{"boss_week_is_reset", kFlush};
    SaveKey<bool> weeklyPrepared_{"is_first_boss_week"};
    StoredArray<int> guild_{"boss_Guild_count_%02d", kGuildBossCount, kNoFlush};
    SaveKey<int> guildEntriesMade_{"boss_guild_total_enter_count"};
    Stored<bool> guildRefilled_{"boss_guild_is_reset", kFlush};
    SaveKey<bool> guildPrepared_{"is_first_boss_guild"};
    StoredArray<int> raids_{"raid_count_%02d", kRaidSlotCount, kFlush};
    Stored<bool> raidsRefilled_{"raid_is_reset", kFlush};
    Stored<unsigned> raidPeriodStart_{"raid_reset_time", ServerStatus::kClockKept, kFlush};
    StoredArray<int> competitions_{"competition_count_%02d", 10, kFlush};
};

}  // namespace family
