/*
 * Ties the boss hub and its three entry boxes to their popup ids, so that they can be opened by
 * id.
 */
#include "game/screens/bosses/bosses.h"

#include "game/screens/bosses/entry_popups.h"
#include "game/screens/bosses/popup_boss.h"
#include "game/ui/popup_manager.h"

void registerBosses() {
    ui::registerPopup<PopupBoss>(E_POPUPLIST::Boss);
    ui::registerPopup<PopupBossEnter>(E_POPUPLIST::BossEnter);
    ui::registerPopup<PopupWeekEnter>(E_POPUPLIST::WeekEnter);
    ui::registerPopup<PopupRaidEnter>(E_POPUPLIST::RaidEnter);
}
