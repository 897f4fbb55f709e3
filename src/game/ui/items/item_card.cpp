/*
 * Looks its item up by unique number whenever the shared card code asks for a name, a cell or a
 * value, so no item pointer is held between calls. show() makes the card and, where the look
 * compares, a second one for the worn item of the same part, and hands both to open().
 */
#include "game/ui/items/item_card.h"

#include "game/core/json_manager.h"
#include "game/items/item_manager.h"
#include "game/player/data_manager.h"
#include "game/ui/message.h"

namespace {

bool isPercentage(int stat) {
    using namespace NAMEINFO;
    return (stat >= kItemDefence && stat <= kItemCriticalDamage) || stat == kItemMagicDefence ||
           stat == kItemPenetration || stat == kItemInstantKill || (stat >= kItemTreeAttack && stat <= kItemDarkAttack);
}

}  // namespace

const char* itemStatFormat(int stat) {
    return isPercentage(stat) ? "%.1f%%" : "%.0fp";
}

void reportUnlessLocked(Custom_Pop* popup, Node* button, TouchPhase phase) {
    if (phase != TouchPhase::Ended) return;
    // This checks the item manager's current selection, not a card, so the item in question must
    // be selected before the button is tapped. With nothing selected the player gets the same
    // refusal as for a locked item.
    const C_ITEM* item = itemManager().getSelectItemFromNum();
    if (!item || !item->isSale) return ui::toast(popup, CardText::RefusedWhileLocked);
    popup->report(button->getTag());
}

ItemCard* ItemCard::show(Custom_Pop* popup, const C_ITEM* item, const CardLook& look) {
    // A worn item has nothing to replace, so it opens alone; a null item gets a card numbered -1.
    const bool replaces = look.compares && item && !item->isEquipment;
    const C_ITEM* worn = replaces ? itemManager().getEquipmentItem(item->eType) : nullptr;
    auto* card = make<ItemCard>(item ? item->nUniqueNum : -1);
    card->open(popup, look, worn ? make<ItemCard>(worn->nUniqueNum) : nullptr);
    return card;
}

C_ITEM* ItemCard::item() const {
    return itemManager().findItem(uniqueNumber());
}

void ItemCard::refreshItemInfo() {
    if (cell()) cell()->setEnhanceLevel();
    refreshStats();
}

Gear* ItemCard::gear() const {
    return item();
}

std::string ItemCard::name() const {
    return item()->name();
}

void ItemCard::fillCell(C_Inventory_Slot& cell, bool equipEffect) const {
    cell.setSlot(item(), equipEffect);
}

GearCard::StatLine ItemCard::statLine(Column, int stat) const {
    // Stats count from 1 and their names are consecutive texts: stat 1 takes the first name
    // itself, stat 4 the one three places on.
    return {CardText::FirstStatName + (stat - 1), itemStatFormat(stat)};
}

/// Items of one part have the same stats in the same slots. A worn item is compared with itself.
std::optional<double> ItemCard::wornValue(Column column, std::size_t slot) const {
    const C_ITEM* worn = itemManager().getEquipmentItem(item()->eType);
    if (!worn) return std::nullopt;
    return shownAbove((worn->*column)[slot]);
}

void ItemCard::saveLock() {
    itemManager().saveItemData(item(), kFlush);
    player().setIsItemLock(true);
}
