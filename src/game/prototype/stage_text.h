// The labels of the prototype stage.
#pragma once

#include "game/ui/builders.h"

namespace stage_text {

/// The bitmap font is cut for the window's points; on the stage's taller screen it is drawn this much larger, so that
/// a label reads at the size that the scene gives it.
inline constexpr float kGrowth = 1.6f;

/// Less for the counts under the gems and keys, which stand only 22 apart, and in the hp and mp bars.
inline constexpr float kCountGrowth = 1.15f;

inline ui::LabelBuilder label(const std::string& words, float scale) {
    return ui::bitmapLabel(words).scale(scale * kGrowth);
}

}  // namespace stage_text
