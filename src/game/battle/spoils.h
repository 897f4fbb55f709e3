// What becomes of a battle's gains when it ends.
#pragma once

#include "engine/scene/node.h"
#include "game/core/engine_names.h"

namespace spoils {

/// Sells the dropped items that the player's filter names, telling the price on `screen`, and stores the others.
/// Calling it again does nothing.
void autoSell(Node* screen);

/// Writes the save file with the gold and the diamonds as they stand.
void save();
/// The same, only if a pickup has paid since the last `save`.
void saveWhatLanded();

}  // namespace spoils
