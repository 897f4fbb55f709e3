/*
 * Ties the forge's popups to their entries in E_POPUPLIST. Screens open a popup by its entry
 * through ui::openPopup() and need not know its class: PopupItem asks for E_POPUPLIST::AutoUpgrade
 * and gets a PopupAutoUpgrade.
 */
#include "game/screens/forge/forge.h"

#include "game/screens/forge/auto_upgrade_popups.h"
#include "game/screens/forge/forge_effects.h"
#include "game/screens/forge/material_popups.h"
#include "game/screens/forge/popup_craft.h"
#include "game/screens/forge/popup_craft_item.h"
#include "game/screens/forge/popup_enhance_roll_buy.h"
#include "game/screens/forge/popup_forge.h"
#include "game/screens/forge/result_cards.h"
#include "game/ui/popup_manager.h"

// Has to run before one of these entries is opened. A new forge popup needs its own line here.
void registerForge() {
    ui::registerPopup<PopupForge>(E_POPUPLIST::Forge);
    ui::registerPopup<PopupCraft>(E_POPUPLIST::Craft);
    ui::registerPopup<PopupCraftItem>(E_POPUPLIST::CraftItem);
    ui::registerPopup<PopupItemComposeAni>(E_POPUPLIST::ItemComposeAni);
    ui::registerPopup<PopupStoneCraftAni>(E_POPUPLIST::StoneCraftAni);
    // Opened from the equipment panel's stone card after a re-roll, so this entry matters outside
    // the forge as well.
    ui::registerPopup<PopupStoneResetAni>(E_POPUPLIST::StoneResetAni);
    ui::registerPopup<PopupComposeResult>(E_POPUPLIST::ComposeResult);
    ui::registerPopup<PopupCraftItemResult>(E_POPUPLIST::CraftItemResult);
    ui::registerPopup<PopupCraftStoneResult>(E_POPUPLIST::CraftStoneResult);
    ui::registerPopup<PopupGroceryItem>(E_POPUPLIST::GroceryItem);
    ui::registerPopup<PopupGrocerySell>(E_POPUPLIST::GrocerySell);
    ui::registerPopup<PopupAutoUpgrade>(E_POPUPLIST::AutoUpgrade);
    ui::registerPopup<PopupAutoUpgradeResult>(E_POPUPLIST::AutoUpgradeResult);
    ui::registerPopup<PopupEnhanceRollBuy>(E_POPUPLIST::EnhanceRollBuy);
}
