/*
 * Registers the competition and the opponent search under the list entries by which popups are
 * opened.
 */
#include "game/screens/arena/arena.h"

#include "game/screens/arena/popup_competition.h"
#include "game/screens/arena/popup_pvp_search.h"
#include "game/ui/popup_manager.h"

void registerArena() {
    ui::registerPopup<PopupCompetition>(E_POPUPLIST::Competition);
    ui::registerPopup<PopupPvpSearch>(E_POPUPLIST::PvpSearch);
}
