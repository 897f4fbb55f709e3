// The eight sectors of the roulette: how likely each is, and what it pays.
#pragma once

class Chance;

namespace roulette {

/// Sectors count from 1.
inline constexpr int kSectorCount = 8;
inline constexpr int kJackpot = 7;

int rollSector(Chance& chance);
/// Adds the sector's prize to the player state, without a flush.
void grantPrize(int sector);

}  // namespace roulette
