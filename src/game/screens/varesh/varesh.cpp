/*
 * Ties the campaign panel and its entry question to their popup ids, by which createPopup makes
 * them.
 */
#include "game/screens/varesh/varesh.h"

#include "game/screens/varesh/popup_varesh.h"
#include "game/screens/varesh/popup_varesh_enter.h"
#include "game/ui/popup_manager.h"

void registerVaresh() {
    ui::registerPopup<PopupVaresh>(E_POPUPLIST::Varesh);
    ui::registerPopup<PopupVareshEnter>(E_POPUPLIST::VareshEnter);
}
