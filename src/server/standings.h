#pragma once

#include <optional>

#include "server/accounts.h"
#include "server/ladder_rules.h"

namespace server {

/// A rival's record on one ladder in the season.
struct Standing {
    int points = 0;
    int wins = 0;
    int losses = 0;
    int streak = 0;
    int bestStreak = 0;
};

/// The season of a server time: a run of days from the server's first Monday.
std::int64_t seasonAt(std::int64_t now, const LadderRules& rules);

/// At the first ladder request of a new season of the server's clock: pays the last season's rewards and starts every
/// standing anew. No standing is written: each reads as begun anew until its first write in the new season.
void openSeason(Call& call);

/// As the server starts: writes into the standings the points that each begins a season with, where the server's
/// tables now give others than they hold.
void keepStartPoints(Database& database, const LadderRules& rules);

/// The record, begun at the ladder's starting points on the rival's first look at it.
Standing standingOf(Call& call, std::int64_t rival, Ladder ladder);

/// What the game stores of the player's own standing: his record, grade, rank and the ladder's size.
Json::Value ownStanding(Call& call, std::int64_t rival, Ladder ladder);

/// The first hundred of the ladder, best first, each with name, points, wins and losses.
Json::Value ladderTop(Call& call, Ladder ladder);

/// Remembers whom the player was shown, whom he fights when he starts.
void offerOpponent(Call& call, std::int64_t rival, Ladder ladder, std::int64_t opponent);
std::optional<std::int64_t> offeredOpponent(Call& call, std::int64_t rival, Ladder ladder);

/// Admits a duel, which counts as lost until its win is reported. Empty when admitted, else the reason to show.
std::string startDuel(Call& call, std::int64_t rival, Ladder ladder);

/// Turns the open start into a win, once; false when no start awaits its result.
bool settleWin(Call& call, std::int64_t rival, Ladder ladder);
/// Leaves the open start lost, so that no later result can win it; false when none is open.
bool settleLoss(Call& call, std::int64_t rival, Ladder ladder);

}  // namespace server
