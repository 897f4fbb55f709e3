#include "game/player/families/server_status.h"

#include <algorithm>

#include "game/player/player_links.h"

namespace family {

bool ServerStatus::getIsServerConnect() const {
    const bool connected = connected_;
    service<PlayerServerLink>().onHttpPost();
    return connected;
}

int ServerStatus::coolDownLeft(int seconds, unsigned begunAt) const {
    if (!connected_) return seconds;
    return std::max(truncateToInt(static_cast<double>(seconds) + begunAt - time_), 0);
}

}  // namespace family
