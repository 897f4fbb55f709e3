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
    /// The server's clock; for a script run for a player, the latest time that the server has seen of him, which a
    /// clock set back does not lower.
    std::int64_t now;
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
