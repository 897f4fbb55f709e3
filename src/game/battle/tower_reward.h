// What a tower climb pays as it ends, by the band of its damage: a gem of a kind drawn anew, mythril and the tower's
// own material, each told in turn, and the quests that count materials. A climb pays at its end, or at the next
// opening of a game that was closed during it.
#pragma once

#include "game/core/engine_names.h"

namespace tower_reward {

/// For the chosen tower and the tower damage held, told on `layer`.
void pay(Layer* layer);

}  // namespace tower_reward
