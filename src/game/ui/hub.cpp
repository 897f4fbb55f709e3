/*
 * Sends popup results to the hub and finds the hub for callers elsewhere.
 */
#include "game/ui/hub.h"

#include "game/player/data_manager.h"
#include "game/ui/custom_pop.h"

Custom_Pop* Hub::route(Custom_Pop* popup) {
    if (popup) popup->setCallBackFunc2([this](Custom_Pop* reporter, int) { popCallback_Ok(reporter); });
    return popup;
}

namespace ui {

Hub* hub() {
    // The cast also gives null for a main layer that is no Hub.
    return dynamic_cast<Hub*>(player().getMainSceneLayer());
}

void openShop(ShopTab tab) {
    if (hub()) hub()->viewPopup(HubPanel::Shop, tab, true);
}

}  // namespace ui
