/*
 * Ties each popup id of the infinity screens to its class, so that ui::openPopup() can make the
 * popup from the id alone; this must have run before the first such call.
 */
#include "game/screens/infinity/infinity.h"

#include "game/screens/infinity/automatic_settings.h"
#include "game/screens/infinity/popup_infinity.h"
#include "game/screens/infinity/popup_infinity_upgrade.h"
#include "game/screens/infinity/popup_reset.h"
#include "game/ui/popup_manager.h"

void registerInfinity() {
    ui::registerPopup<PopupInfinity>(E_POPUPLIST::Infinity);
    ui::registerPopup<PopupInfinityUpgrade>(E_POPUPLIST::InfinityUpgrade);
    ui::registerPopup<PopupAutoRestart>(E_POPUPLIST::AutoRestart);
    ui::registerPopup<PopupAutoReset>(E_POPUPLIST::AutoReset);
    ui::registerPopup<PopupReset>(E_POPUPLIST::Reset);
}
