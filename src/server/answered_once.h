// The scripts that count something once for a request: a battle's start or result, a guild boss entry, a check-in, a
// claim. The game names such a request, and sends it again under the same name when the first answer never reached it;
// the server then answers as it did the first time, and counts nothing more, after the answer kept for the name has
// gone too.
#pragma once

#include "server/scripts.h"

namespace server {

/// How many answers are kept, and how they go: a player keeps those of his latest named requests within the days
/// kept, and the rest go a few at every named request, each few in a statement of its own, so that no pile
/// of them, however large, holds up the requests behind it.
struct AnswersKept {
    /// A player's sends of many days, besides those of the day; the oldest go first.
    int most = 500;
    /// As long as a game may take to open again and send what it owes.
    std::int64_t days = 30;
    /// The most of the player's own that one step removes.
    int step = 200;
    /// The most of anyone's older than the days kept that one step removes. Those lie apart in the answers' indexes
    /// by player, most often each of another player, so that each costs pages of its own there, where the player's own
    /// lie side by side: a step of four writes some 10 to 14 pages of the log. Each named request keeps one answer, so
    /// that four a step still let any pile of old ones go, by three at each named request.
    int othersStep = 4;
};

/// How long the names of the taken results are kept (see takenResult): a player's latest of each script however old,
/// and all of those within the days kept, however many. The game owes at most a day's entries of each kind, and sends
/// them again at each opening: after a month away it owes no more than it did when it left, and a game left open for
/// days plays a day's entries at most each day.
struct ResultNamesKept {
    int most = 100;
    std::int64_t days = AnswersKept{}.days;
};

/// Runs `run` for a request that names itself for the first time, or one that names nothing, and keeps the answer
/// to a named one that counted something (see Once::counted) for the sender and the script, with what made that
/// request (see Once::madeOf). The same name again with the same request gets that answer, and with another is
/// refused as malformed, which the game takes as a refusal for good; once the answer has gone, the request gets the
/// answer that `once.kept` knows its name by, if any. An answer not kept leaves the name to be run again.
/// `run` finds the name in Call::requestName.
ScriptTable::PlayerScript answeredOnce(std::string script, ScriptTable::PlayerScript run, Once once = {});

/// One step of letting the kept answers go: at most `keeping.step` of the player's beyond the most kept, and at most
/// `keeping.othersStep` of anyone's older than the days kept at `now`, the server's clock. Every named request takes
/// it.
void letAnswersGo(Database& database, std::int64_t account, std::int64_t now, const AnswersKept& keeping = {});

/// Keeps the name of a result that the account's script has taken at `now`, the player's own time, and lets go of those
/// of its results that `keeping` keeps no longer. It touches no one else's.
void keepResultName(Database& database, std::int64_t account, const std::string& script, const std::string& name,
                    std::int64_t now, const ResultNamesKept& keeping = {});

}  // namespace server
