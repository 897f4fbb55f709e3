#pragma once

#include <functional>
#include <string>

#include "server/catalog.h"
#include "server/code_maker.h"
#include "server/database.h"
#include "server/form.h"

namespace server {

/// One request as a script sees it.
struct Call {
    const Form& form;
    Database& database;
    const Catalog& catalog;
    CodeMaker& codes;
    /// The server's clock, at which everything that players share runs: the boards' days, their seeding and clean-up,
    /// the day's raid boss, the seasons and their turns, the hold on former names, a guild's stamps, letting go of
    /// anyone's kept answers by age, and every time that other players are shown. One player's time never moves it.
    /// It is always one that can be told (calendar::canBeTold): under any other no script runs.
    std::int64_t serverTime;
    /// For a script run for a player, his own time: the latest that the server has seen of him, never below its clock,
    /// which a clock set back does not lower (see markSeen). His own days, caps, stamps and gifts count by it (his
    /// check-ins and daily gifts, the days seen and time away, his entries and starts of the day, his claims and
    /// coupons), so that a clock set back and forward again pays nothing of his twice. For a script that answers
    /// anyone, the server's clock.
    std::int64_t playerTime;
    /// See LocalServer::Options.
    bool isPrivate;
    /// Set by a script whose answer is long and only reads, such as a mailbox of any size, in place of its reply. It
    /// runs once the request's changes are committed, on a connection of its own, outside the lock that the other
    /// requests take, so that no one waits for it. It only reads what the answer holds, and gives what writes the
    /// answer out from that once its reading has ended: the log can start anew only when no reader is behind.
    std::function<std::function<std::string()>(Database&)> answerAfterwards = {};
    /// The name that a request which counts something once bears, as the game makes it: see answeredOnce. Empty for
    /// one that names nothing, and for every other script.
    std::string requestName = {};

    /// A random code for which `takenSql`, a query with one parameter, finds no row.
    std::string unusedCode(std::size_t length, std::string_view alphabet, const char* takenSql) {
        std::string code;
        do code = codes.make(length, alphabet);
        while (database.exists(takenSql, code));
        return code;
    }
};

}  // namespace server
