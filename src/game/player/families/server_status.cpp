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
    return connected_ ? coolDownLeftByLastClock(seconds, begunAt) : seconds;
}

int ServerStatus::coolDownLeftByLastClock(int seconds, unsigned begunAt) const {
    if (time_ <= 0) return seconds;
    // A start later than the clock, as in a backup from a server whose clock ran ahead or in a damaged save, leaves
    // the whole wait and no more: a day's wait is never longer than a day.
    return std::clamp(truncateToInt(static_cast<double>(seconds) + begunAt - time_), 0, seconds);
}

}  // namespace family
