#include "game/player/families/boosts.h"

#include <climits>

void TimedBoost::addPotions(int count) {
    addClamped(potions, count, 0, INT_MAX);
}

void TimedBoost::removePotions(int count) {
    if (count >= 0) spend(potions, count);
}

void TimedBoost::drink(int serverTime) {
    removePotions(1);
    stockChanged = true;
    // A boost with time left is lengthened whether or not its switch has caught up with the clock yet, as just after it
    // waited for the clock to come forward.
    const bool hasTimeLeft = secondsLeft(serverTime, 0) > 0;
    const unsigned from = hasTimeLeft ? end.get() : static_cast<unsigned>(serverTime);
    on.set(true);
    end.set(from + kSecondsPerPotion);
}

bool TimedBoost::waits(int clock, int latest) const {
    return isBehind(clock, latest) && end.get() > static_cast<unsigned>(latest);
}

int TimedBoost::secondsLeft(int clock, int latest) const {
    if (isBehind(clock, latest)) return 0;
    const long long left = static_cast<long long>(end.get()) - clock;
    return left >= 1 && left <= kLongestBoost ? static_cast<int>(left) : 0;
}

int TimedBoost::refresh(int clock, int latest) {
    const int left = secondsLeft(clock, latest);
    if ((left > 0) != on.get()) on.set(left > 0);
    return left;
}
