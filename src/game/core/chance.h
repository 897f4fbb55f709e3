// The game's one source of random numbers. Rules take a Chance&; screens and units pass chance().
#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>

class Chance {
public:
    static constexpr int kLargestDraw = 0x7fffffff;

    virtual ~Chance() = default;

    /// One raw draw, 0..kLargestDraw.
    virtual int next() = 0;
    /// Restarts the sequence from the device clock's current second.
    virtual void reseed() = 0;

    /// One draw modulo the span. A span of 0 still spends the draw and gives 0.
    int below(int span);
    /// One draw in low..high, both included; low when the range is empty.
    int between(int low, int high);
};

/// The generator used in play. It gives the same numbers on every platform; `salt` tells runs with one clock apart.
class SeededChance final : public Chance {
public:
    explicit SeededChance(std::uint64_t salt = 0) : salt_(salt), state_(salt) {}

    int next() override;
    void reseed() override;

private:
    std::uint64_t salt_;
    std::uint64_t state_;
};

/// Plays back given draws, then goes on with a fixed sequence. Reseeding changes nothing.
class ScriptedChance final : public Chance {
public:
    ScriptedChance() = default;
    ScriptedChance(std::initializer_list<int> draws) : script_(draws) {}

    void add(std::initializer_list<int> draws) { script_.insert(script_.end(), draws); }
    int drawsMade() const { return drawsMade_; }
    int drawsLeft() const { return static_cast<int>(script_.size()); }

    int next() override;
    void reseed() override {}

private:
    std::deque<int> script_;
    SeededChance afterScript_;
    int drawsMade_ = 0;
};

Chance& chance();

/// Replaces what chance() returns; null brings the built-in generator back. The caller keeps ownership.
void setChance(Chance* source);
