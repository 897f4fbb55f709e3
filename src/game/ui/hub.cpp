#include "game/ui/hub.h"

#include "game/player/data_manager.h"

namespace ui {

Hub* hub() {
    return dynamic_cast<Hub*>(player().getMainSceneLayer());
}

void openShop(ShopTab tab) {
    if (hub()) hub()->viewPopup(HubPanel::Shop, tab, true);
}

}  // namespace ui
