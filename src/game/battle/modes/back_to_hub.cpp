#include "game/battle/modes/back_to_hub.h"

#include "game/ui/hub.h"
#include "game/ui/popup_manager.h"

bool openOverHub(Hub& hub, E_POPUPLIST id, std::optional<int> tab) {
    // Until that popup exists, the battle leads back to the hub itself.
    if (!ui::hasPopup(id)) return false;
    Custom_Pop* popup = hub.route(popups().createPopup(id));
    popup->showPopup(&hub);
    if (tab) popup->setTab(*tab);
    popups().setCheckPopup(popup);
    return true;
}

void openBossHub(Hub& hub, std::optional<boss_hub::Tab> tab) {
    openOverHub(hub, E_POPUPLIST::Boss, tab);
}
