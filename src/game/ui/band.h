// The bars are drawn for a screen 270 points wide. On a wider one, a band behind them carries them on to both sides.
#pragma once

#include "game/ui/builders.h"

namespace ui {

/// Stretches `picture` across the window, behind all else on `parent`, on whose lower edge it stands.
void addBand(Node* parent, const std::string& picture);

/// Behind the gauges, the grid of stats and the six places beneath them.
inline constexpr const char* kBottomBand = "main_bottom_band.png";

}  // namespace ui
