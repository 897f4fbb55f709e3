// What every battle shows from its first frame, read on another thread while the hub is open, so that the first battle
// after a launch does not read it in the frame that builds it.
#pragma once

namespace opening_figures {

/// The player's costume and pets, the spark of a blow, the potions' sparkles, a boss's fall, the glow of the automatic
/// button and the effects of blows and heals. His arena sheet shows the first two too.
void readAhead();
/// The effects of blows and heals, as a battle is set up.
void registerEffects();
/// Registers one of those effects whose read ahead is over, if any is, from a frame of the hub, so that the first
/// battle finds them registered; false once none is being read any more.
bool registerAnEffectRead();

}  // namespace opening_figures
