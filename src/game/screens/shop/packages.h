// The packages: a full set of equipment for each band of hero levels. They count from 0.
#pragma once

#include <optional>

#include "engine/scene/node.h"
#include "game/core/engine_names.h"

namespace packages {

/// Those on sale. A gift can hold one more.
inline constexpr int kCount = 9;

constexpr int itemLevel(int package) {
    return 5 * (package + 1);
}

/// The one whose band holds that hero level.
std::optional<int> forLevel(int level);
/// The one that the player state's package type names.
int chosen();

/// Shows its contents over `parent`, or says that the bag has no room for them.
void openList(Node* parent, int package);
/// Grants it, or says that its monthly limit is used up or the hero's level too low.
void buy(int package);

}  // namespace packages
