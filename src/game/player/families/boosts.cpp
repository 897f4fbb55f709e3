#include "game/player/families/boosts.h"

#include <algorithm>
#include <climits>

#include "game/player/families/server_status.h"

namespace {
/// An end further off than this comes from a wrong clock.
constexpr long long kLongestBoost = 18'000'000;
}  // namespace

void TimedBoost::addPotions(int count) {
    addClamped(potions, count, 0, INT_MAX);
}

void TimedBoost::removePotions(int count) {
    if (count >= 0) spend(potions, count);
}

void TimedBoost::drink(int serverTime) {
    removePotions(1);
    stockChanged = true;
    const unsigned from = on.get() ? end.get() : static_cast<unsigned>(serverTime);
    on.set(true);
    // The stamp before the end, so that the end's write holds both.
    drunkAt.set(static_cast<unsigned>(serverTime));
    end.set(from + kSecondsPerPotion);
}

void TimedBoost::bringBackToClock(int serverTime) {
    const unsigned drunk = drunkAt.get();
    if (!family::isAheadOfClock(drunk, serverTime)) return;
    const long long hadThen = end.get() > drunk ? end.get() - drunk : 0;
    drunkAt.set(static_cast<unsigned>(serverTime));
    end.set(static_cast<unsigned>(std::min<long long>(serverTime + hadThen, UINT_MAX)));
}

int TimedBoost::refresh(int serverTime) {
    bringBackToClock(serverTime);
    const long long left = static_cast<long long>(end.get()) - serverTime;
    const bool running = left >= 1 && left <= kLongestBoost;
    if (running != on.get()) on.set(running);
    return running ? static_cast<int>(left) : 0;
}
