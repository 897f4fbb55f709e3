// The captions that several of the crafting screens show.
#pragma once

#include "game/core/text.h"

namespace CraftText {

inline constexpr TextId FirstRecipeTab{"craft", 2};
inline constexpr TextId FirstMaterialTab{"craft", 7};
inline constexpr TextId Craft{"craft", 12};

}  // namespace CraftText
