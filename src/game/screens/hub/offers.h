// The three questions that the hub asks. Yes is reported to the hub as a HubResult.
#pragma once

#include "game/ui/hub.h"

namespace offers {

/// Whether to quit the game.
void setPausePopup(Hub* hub);
void offerFreeDiamonds(Hub* hub);
/// `band` counts from 0.
void packageOpen(Hub* hub, int band);

}  // namespace offers
