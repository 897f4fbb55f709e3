#include "game/player/families/boosts.h"

#include <algorithm>
#include <climits>

void TimedBoost::addPotions(int count) {
    addClamped(potions, count, 0, INT_MAX);
}

void TimedBoost::removePotions(int count) {
    if (count >= 0) spend(potions, count);
}

unsigned TimedBoost::drinkFrom(int serverTime) const {
    // A boost with time left is lengthened whether or not its switch has caught up with the clock yet, as just after it
    // waited for the clock to come forward.
    return secondsLeft(serverTime, 0) > 0 ? end.get() : static_cast<unsigned>(std::max(serverTime, 0));
}

bool TimedBoost::takesAnotherHour(int serverTime) const {
    return static_cast<long long>(drinkFrom(serverTime)) + kSecondsPerPotion - serverTime <= kLongestBoost;
}

void TimedBoost::drink(int serverTime) {
    removePotions(1);
    stockChanged = true;
    on.set(true);
    end.set(
        static_cast<unsigned>(family::ServerStatus::after(drinkFrom(serverTime), kSecondsPerPotion, kEndKept.latest)));
}

bool TimedBoost::waits(int clock, int latest) const {
    return isBehind(clock, latest) && end.get() > static_cast<unsigned>(latest);
}

int TimedBoost::secondsLeft(int clock, int latest) const {
    return isBehind(clock, latest) ? 0 : family::ServerStatus::secondsUntil(end.get(), clock);
}

int TimedBoost::refresh(int clock, int latest) {
    const int left = secondsLeft(clock, latest);
    if ((left > 0) != on.get()) on.set(left > 0);
    return left;
}
