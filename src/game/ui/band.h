// The bars are drawn for a screen 270 points wide. On a wider one, a band behind them carries them on to both sides.
#pragma once

#include "game/ui/builders.h"

namespace ui {

/// Stretches `picture` across the window, behind all else on `parent`, on whose lower edge it stands.
void addBand(Node* parent, const std::string& picture);

/// Carries a shade that is as wide as the design screen on to both edges of a wider window, in the shade's own opacity.
/// The shade stays as it is, with its children where they were; it must stand at the window's centre.
void extendToSides(Sprite* shade);

/// Behind the gauges, the grid of stats and the six places beneath them.
inline constexpr const char* kBottomBand = "main_bottom_band.png";

}  // namespace ui
