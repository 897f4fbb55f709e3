#include "game/player/families/boosts.h"

#include <climits>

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
    end.set(from + kSecondsPerPotion);
}

int TimedBoost::refresh(int serverTime) {
    const long long left = static_cast<long long>(end.get()) - serverTime;
    const bool running = left >= 1 && left <= kLongestBoost;
    if (running != on.get()) on.set(running);
    return running ? static_cast<int>(left) : 0;
}
