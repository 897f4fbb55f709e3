// How the hub's buttons reach screens that a build of the game may lack: they say so, and nothing else happens.
#pragma once

#include "game/ui/popup_manager.h"
#include "game/ui/scenes.h"

namespace doors {

/// Whether the screen exists. If not, the player is told on `hub`.
bool leadsTo(E_POPUPLIST popup, Node* hub);
bool leadsTo(SceneId scene, Node* hub);

/// Opens the popup over `hub`; null if it does not exist.
Custom_Pop* open(E_POPUPLIST popup, Node* hub);

}  // namespace doors
