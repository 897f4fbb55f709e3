// The scripts that count something once for a request: a battle's result, a check-in, a claim. The game names such a
// request, and sends it again under the same name when the first answer never reached it; the server then answers as
// it did the first time, and counts nothing more.
#pragma once

#include "server/scripts.h"

namespace server {

/// Runs `run` for a request that names itself for the first time, or one that names nothing, and keeps the answer
/// to a named one for the sender and the script; the same name again gets that answer, and once it has gone, the
/// answer that `kept` knows the name by, if any. `run` finds the name in Call::requestName.
ScriptTable::PlayerScript answeredOnce(std::string script, ScriptTable::PlayerScript run,
                                       std::optional<NameKept> kept = std::nullopt);

}  // namespace server
