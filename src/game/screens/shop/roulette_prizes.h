// The eight sectors of the roulette: how likely each is, and what it pays.
#pragma once

class Chance;

namespace roulette {

/// Sectors count from 1.
inline constexpr int kSectorCount = 8;
inline constexpr int kJackpot = 7;

int rollSector(Chance& chance);

/// A prize that is the player's but that the counters do not show yet, so that they do not tell it before the wheel
/// does. Its potions and materials have no counter.
class HeldPrize {
public:
    HeldPrize() = default;
    /// Adds the sector's prize to the player state, without a flush, and keeps its currencies off the counters.
    static HeldPrize pay(int sector);
    /// Brings what the counters left out into them, without a pulse; once, however often it is called.
    void land();

private:
    double dia_ = 0;
    double enhanceRolls_ = 0;
};

}  // namespace roulette
