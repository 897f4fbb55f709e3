/*
 * Turns raw 31-bit draws into ranges and keeps the source that chance() hands out, which is the
 * built-in generator until setChance names another.
 */
#include "game/core/chance.h"

#include "game/core/clock.h"

namespace {
SeededChance builtIn;
Chance* current = &builtIn;
}  // namespace

int Chance::below(int span) {
    const int draw = next();
    return span == 0 ? 0 : draw % span;
}

int Chance::between(int low, int high) {
    // With a draw of 7, between(3, 5) gives 3 + 7 % 3 = 4.
    return low + below(high < low ? 0 : high - low + 1);
}

// SplitMix64: seeding is a single store, which matters because the game reseeds all the time.
int SeededChance::next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    // Shifting by 33 leaves 31 bits, so the draw is never negative.
    return static_cast<int>((bits ^ (bits >> 31)) >> 33);
}

void SeededChance::reseed() {
    // Reseeding twice within one second restarts the same sequence.
    state_ = (salt_ << 32) ^ static_cast<std::uint64_t>(deviceClock::now());
}

int ScriptedChance::next() {
    ++drawsMade_;
    if (script_.empty()) return afterScript_.next();
    const int draw = script_.front();
    script_.pop_front();
    return draw;
}

Chance& chance() {
    return *current;
}

void setChance(Chance* source) {
    current = source ? source : &builtIn;
}
