/*
 * Chooses which weekly bosses a weekday opens, and spends and refills the entries held per boss,
 * raid and competition.
 */
#include "game/player/families/entries.h"

namespace {

constexpr int kMonday = 1, kFriday = 5, kSaturday = 6, kSunday = 7;

}  // namespace

std::vector<int> weeklyBossesOpenOn(int weekday) {
    // Monday gives boss 0 and Friday boss 4; a weekday outside 1 to 7 opens none.
    if (weekday >= kMonday && weekday <= kFriday) return {weekday - kMonday};
    if (weekday == kSaturday) return {0, 1};
    if (weekday == kSunday) return {2, 3, 4};
    return {};
}

namespace family {
namespace {

// Indexed by competition mode, so the order must follow that enum; the towers are 3 to 5.
constexpr int kCompetitionEntries[CompetitionMode::kLoadedCount] = {
    50, 10, 10, Entries::kTowerEntries, Entries::kTowerEntries, Entries::kTowerEntries};

}  // namespace

void Entries::setBossWeekCount(int boss, int spent) {
    // Counts one entry made, however many are spent.
    setBossWeekTotalEnterCount(1);
    spend(weekly_[boss], spent);
}

void Entries::setBossGuildCount(int boss, int spent) {
    setBossGuildTotalEnterCount(1);
    spend(guild_[boss], spent);
}

void Entries::resetCompetitionCount(int mode) {
    const bool listed = mode >= 0 && mode < CompetitionMode::kLoadedCount;
    competitions_[mode].set(listed ? kCompetitionEntries[mode] : 1);
}

void Entries::refillDailyEntries() {
    // Covers the three raids on offer, not all five slots.
    for (int raid = 0; raid < kRaidCount; ++raid) resetRaidCount(raid);
    for (int mode = 0; mode < CompetitionMode::kLoadedCount; ++mode) resetCompetitionCount(mode);
    for (int boss = 0; boss < kGuildBossCount; ++boss) resetBossGuildCount(boss);
}

}  // namespace family
