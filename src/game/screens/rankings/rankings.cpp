/*
 * Ties each ranking and reward popup class to its E_POPUPLIST id, so that the rest of the game can
 * open one by id without knowing its class. registerRankings() has to run before the first of
 * these ids is opened.
 */
#include "game/screens/rankings/rankings.h"

#include "game/screens/rankings/damage_popups.h"
#include "game/screens/rankings/ladder_popups.h"
#include "game/screens/rankings/popup_ranking.h"
#include "game/ui/popup_manager.h"

void registerRankings() {
    ui::registerPopup<PopupRanking>(E_POPUPLIST::Ranking);
    ui::registerPopup<PopupPvpInfinityRanking>(E_POPUPLIST::PvpInfinityRanking);
    ui::registerPopup<PopupPvpMirrorRanking>(E_POPUPLIST::PvpMirrorRanking);
    ui::registerPopup<PopupPvpInfinityReward>(E_POPUPLIST::PvpInfinityReward);
    ui::registerPopup<PopupMirrorReward>(E_POPUPLIST::MirrorReward);
    ui::registerPopup<PopupRaidRanking>(E_POPUPLIST::RaidRanking);
    ui::registerPopup<PopupTowerRanking>(E_POPUPLIST::TowerRanking);
    ui::registerPopup<PopupRaidReward>(E_POPUPLIST::RaidReward);
    ui::registerPopup<PopupTowerReward>(E_POPUPLIST::TowerReward);
}
