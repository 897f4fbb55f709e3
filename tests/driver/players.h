// Ready-made players, so that a scenario need not play for days first.
#pragma once

#include "driver/game.h"

namespace driver {

/// Takes a game that has just launched on an empty save directory to the hub, as that player.
void buildPlayer(Game& game, Player kind);

}  // namespace driver
