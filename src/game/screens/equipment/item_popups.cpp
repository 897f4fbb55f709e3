/*
 * Builds cards around the item currently selected in the item manager, so the selection has to be
 * made before a popup opens. The buttons report a result code or just close the card; equipping
 * and selling are left to whoever receives the code. A sale takes two cards: the first opens the
 * confirmation and passes its answer on.
 */
#include "game/screens/equipment/item_popups.h"

#include "game/items/item_manager.h"
#include "game/screens/equipment/card_buttons.h"
#include "game/ui/dialog.h"
#include "game/ui/items/item_card.h"
#include "game/ui/popup_manager.h"

void PopupEquipItem::onInit() {
    const C_ITEM* item = itemManager().getSelectItemFromNum();
    auto* card = ItemCard::show(this, item,
                                {.compares = true,
                                 .baseValueSwitch = true,
                                 .lock = CardLock::Check,
                                 .cross = CardCross::Reports,
                                 .price = {.at = {74, -32.5f}}});
    // Without a selection the card stays without buttons, as all that follows reads the item.
    if (!item) return;

    C_Button* wear = addWearButton(card, -30, item->isEquipment, CardResult::Equip, CardResult::Unequip);
    // Materials cannot be worn, so their button is shown but inactive.
    wear->setActive(item->eType != ITEM::kMaterial && item->eType != ITEM::kOtherMaterial);
    addSellButton(card, 30, item->isEquipment, [this] {
        ui::openPopup(E_POPUPLIST::ItemSell, this, [this](int result) {
            // Only a confirmed sale is passed on; after any other result this card reports
            // nothing.
            if (result == CardResult::SellItem) report(result);
        });
    });
}

void PopupGachaItem::onInit() {
    const CardLook look{.lock = CardLock::Check, .price = {.at = {76, -34}}};
    ItemCard::show(this, itemManager().getSelectItemFromNum(), look)->addCloseButton(0, ui::kGreenButton, CardText::Ok);
}

// The opponent's item comes from a separate selection, and the look leaves out the lock.
void PopupPvpItem::onInit() {
    const CardLook look{.price = {.at = {76, -34}}};
    ItemCard::show(this, itemManager().getSelectPvpItemFromNum(), look)
        ->addCloseButton(0, ui::kGreenButton, CardText::Ok);
}

void PopupItemSell::onInit() {
    auto* card = ItemCard::show(this, itemManager().getSelectItemFromNum());
    card->addReportButton(-30, ui::kRedButton, CardText::Sell, CardResult::SellItem);
    card->addCloseButton(30, ui::kGreyButton, CardText::Cancel);
}

void PopupItemSell::popCallback_Sell(Custom_Pop* box) {
    ui::relayAnswer(box, this, CardResult::SellItem);
}
