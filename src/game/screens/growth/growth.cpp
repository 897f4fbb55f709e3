/*
 * Ties the popup numbers of the growth and preparation screens to the classes that are built for
 * them. ui::openPopup picks a popup by such a number, as the costume rows do for the preview, so
 * registerGrowth has to run before one of these is opened.
 */
#include "game/screens/growth/growth.h"

#include "game/screens/growth/list_popups.h"
#include "game/screens/growth/popup_artifact.h"
#include "game/screens/growth/popup_costume_preview.h"
#include "game/screens/growth/popup_preparation.h"
#include "game/screens/growth/princess_dialogues.h"
#include "game/ui/popup_manager.h"

void registerGrowth() {
    ui::registerPopup<PopupArtifact>(E_POPUPLIST::Artifact);
    ui::registerPopup<PopupPreparation>(E_POPUPLIST::Preparation);
    ui::registerPopup<PopupCostumePreview>(E_POPUPLIST::CostumePreview);
    ui::registerPopup<PopupPrincessGet>(E_POPUPLIST::PrincessGet);
    ui::registerPopup<PopupPrincessText>(E_POPUPLIST::PrincessText);
    ui::registerPopup<PopupSkill>(E_POPUPLIST::Skill);
    ui::registerPopup<PopupBattleSet>(E_POPUPLIST::BattleSet);
    ui::registerPopup<PopupPrincess>(E_POPUPLIST::Princess);
}
