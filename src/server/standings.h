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

/// Thrown at a ladder request while a new season's turn is due or under way: the request is to be run again once the
/// turn is over, so that no ladder is seen with some of its standings of the season before.
struct SeasonTurning {};

/// At every ladder request: throws SeasonTurning until the season of the call's time has begun with every standing
/// anew.
void openSeason(Call& call);

/// A new season's turn, each step in a transaction of its own, so that the requests that read no ladder go on between
/// them. The first step pays the last season's rewards and ends its duels, the next start its standings anew a batch
/// at a time; the database knows where a turn stopped. Each answers whether steps are left.
bool beginSeasonTurn(Call& call);
bool turnSeasonStep(Call& call);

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
