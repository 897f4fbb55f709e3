// The scripts that count something once for a request: a battle's result, a check-in, a claim. The game names such a
// request, and sends it again under the same name when the first answer never reached it; the server then answers as
// it did the first time, and counts nothing more.
#pragma once

#include "server/scripts.h"

namespace server {

/// Runs `run` for a request that names itself for the first time, or one that names nothing, and keeps the answer
/// to a named one for the sender and the script; the same name again gets that answer.
ScriptTable::PlayerScript answeredOnce(std::string script, ScriptTable::PlayerScript run);

/// The name that the request bears, for a script that `answeredOnce` runs, which has found it one that the game makes;
/// empty for a request that names nothing.
std::string requestName(const Call& call);

}  // namespace server
