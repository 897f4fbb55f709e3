#include "game/player/families/server_status.h"

#include <algorithm>

#include "game/core/clock.h"
#include "game/player/player_links.h"

namespace family {

int ServerStatus::after(long long time, long long seconds, int latest) {
    return static_cast<int>(std::clamp<long long>(time + seconds, 0, latest));
}

void ServerStatus::setServerTime(int time) {
    time_ = couldBeTrue(time, kLatestClock) ? time : 0;
    if (time_ > 0) lastTold_ = time_;
    // With the stamps that it precedes: they are flushed, and it reaches the file with them.
    if (time_ > latest_.get()) latest_.set(time_, kNoFlush);
}

int ServerStatus::clockLastTold() const {
    if (lastTold_ > 0) return lastTold_;
    // Before it, the latest clock that any opening read, run on since this one began, or what the game knew as it went
    // to the background.
    const int from = untoldFrom_ > 0 ? untoldFrom_ : latest_.get();
    return from > 0 ? after(from, secondsUntold_, kLatestClock) : 0;
}

void ServerStatus::goAway() {
    awaySince_ = deviceClock::now();
}

void ServerStatus::comeBack() {
    const long long away = awaySince_ > 0 ? std::max<long long>(deviceClock::now() - awaySince_, 0) : 0;
    awaySince_ = 0;
    const int lastTold = clockLastTold();
    untoldFrom_ = lastTold > 0 ? after(lastTold, away, kLatestClock) : 0;
    // Away again before a clock was told: the time away so far is still untold.
    awayUntold_ = (lastTold_ > 0 ? 0 : awayUntold_) + away;
    lastTold_ = 0;
    secondsUntold_ = 0;
    time_ = 0;
    connected_ = false;
}

bool ServerStatus::getIsServerConnect() const {
    const bool connected = connected_;
    service<PlayerServerLink>().onHttpPost();
    return connected;
}

int ServerStatus::clockToWaitBy() const {
    if (time_ > 0) return time_;
    const int lastTold = clockLastTold();
    if (lastTold_ > 0 || untoldFrom_ <= 0) return lastTold;
    return after(lastTold, -awayUntold_, kLatestClock);
}

int ServerStatus::coolDownLeft(int seconds, unsigned begunAt) const {
    const int clock = clockToWaitBy();
    if (clock <= 0) return seconds;
    // A start later than the clock, as in a backup from a server whose clock ran ahead, waits until the clock has
    // passed it by the whole wait: a clock that comes back finds the wait where it would have been. A start far in the
    // future, as in a damaged save, saturates instead of wrapping.
    return std::max(truncateToInt(static_cast<double>(seconds) + begunAt - clock), 0);
}

}  // namespace family
