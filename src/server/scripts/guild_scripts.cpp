// The guild lookup. The server keeps no guilds, so every player is without one.

#include "server/scripts.h"

namespace server {

void addGuildScripts(ScriptTable& scripts) {
    scripts.forPlayer("guild/guild_info.php", "no_user_data", [](Call&, const Account&) { return "no_guild_data"; });
}

}  // namespace server
