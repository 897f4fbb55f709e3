/*
 * Ties three popup identifiers to their classes, so that other screens can open them by identifier
 * alone.
 */
#include "game/screens/options/option_screens.h"

#include "game/screens/options/popup_help.h"
#include "game/screens/options/popup_option.h"
#include "game/screens/options/popup_review.h"
#include "game/ui/popup_manager.h"

void registerOptionScreens() {
    ui::registerPopup<PopupOption>(E_POPUPLIST::Option);
    ui::registerPopup<PopupHelp>(E_POPUPLIST::Help);
    ui::registerPopup<PopupReview>(E_POPUPLIST::Review);
}
