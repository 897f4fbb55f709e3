/*
 * Ties the values of E_POPUPLIST to the popup classes of the equipment screens, so that an opener
 * needs only the value and not the class.
 */
#include "game/screens/equipment/equipment_screens.h"

#include "game/screens/equipment/item_popups.h"
#include "game/screens/equipment/popup_equipment.h"
#include "game/screens/equipment/popup_item.h"
#include "game/screens/equipment/sale_popups.h"
#include "game/screens/equipment/stone_popups.h"
#include "game/screens/equipment/upgrade_popups.h"
#include "game/ui/popup_manager.h"

// PopupEquipItem, for example, opens its confirmation with E_POPUPLIST::ItemSell alone, and the
// entry here is what leads to PopupItemSell. A new popup of this group needs its own value and a
// line here before it can be opened that way.
void registerEquipmentScreens() {
    ui::registerPopup<PopupEquipment>(E_POPUPLIST::Equipment);

    ui::registerPopup<PopupItem>(E_POPUPLIST::Item);
    ui::registerPopup<PopupEquipItem>(E_POPUPLIST::EquipItem);
    ui::registerPopup<PopupGachaItem>(E_POPUPLIST::GachaItem);
    ui::registerPopup<PopupPvpItem>(E_POPUPLIST::PvpItem);
    ui::registerPopup<PopupItemUpgrade>(E_POPUPLIST::ItemUpgrade);
    ui::registerPopup<PopupItemUpgradeAni>(E_POPUPLIST::ItemUpgradeAni);
    ui::registerPopup<PopupItemSell>(E_POPUPLIST::ItemSell);
    ui::registerPopup<PopupItemSellAll>(E_POPUPLIST::ItemSellAll);
    ui::registerPopup<PopupItemAutoSell>(E_POPUPLIST::ItemAutoSell);

    ui::registerPopup<PopupStoneItem>(E_POPUPLIST::StoneItem);
    ui::registerPopup<PopupStoneGachaItem>(E_POPUPLIST::StoneGachaItem);
    ui::registerPopup<PopupStoneSell>(E_POPUPLIST::StoneSell);
    ui::registerPopup<PopupStoneReset>(E_POPUPLIST::StoneReset);
}
