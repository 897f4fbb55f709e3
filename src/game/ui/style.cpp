/*
 * Reads sizes, scales and the font from the player's data on each call, with the FontSize's number
 * as index.
 */
#include "game/ui/style.h"

#include "game/player/data_manager.h"

namespace ui {

TextSize::TextSize(FontSize size)
    : points(player().getFontSize()[static_cast<size_t>(size)]),
      scaleX(player().getFontScaleX()[static_cast<size_t>(size)]) {}

float leastReadablePoints() {
    return TextSize(FontSize::Tiny).points;
}

std::string fontFile() {
    return player().getFontList();
}

}  // namespace ui
