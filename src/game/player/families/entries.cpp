#include "game/player/families/entries.h"

namespace family {
namespace {

constexpr int kCompetitionEntries[CompetitionMode::kLoadedCount] = {50, 10, 10, 3, 3, 3};

}  // namespace

void Entries::setBossWeekCount(int boss, int spent) {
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

}  // namespace family
