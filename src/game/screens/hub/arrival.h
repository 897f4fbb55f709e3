// What happens, apart from the screen, when the player arrives in the hub from the loading scene.
#pragma once

#include "game/ui/hub.h"

namespace arrival {

/// Loads the player state, first giving a new save its packages and boss entries.
void loadPlayer();
/// Tells the device and its plug-ins who plays, and how.
void greetHost();
/// Sends the opening requests; their replies report on `hub`.
void greetServer(Hub* hub);

}  // namespace arrival
