// Keeps a label whose words change, such as an amount, within the room that its bar has for it.
#pragma once

#include <algorithm>

#include "game/ui/builders.h"

namespace ui {

/// Call it whenever the words have changed. Unlike LabelBuilder::fit it also widens the letters again, up to
/// `widest`.
inline void keepWithin(Label* label, float room, float widest) {
    label->setScaleX(std::min(widest, room / std::max(label->getContentSize().width, 1.f)));
}

/// The same, up to the usual scale of `size`.
inline void keepWithin(Label* label, float room, FontSize size = FontSize::Medium) {
    keepWithin(label, room, TextSize(size).scaleX);
}

}  // namespace ui
