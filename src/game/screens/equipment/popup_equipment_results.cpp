// What the panel does with the results of its cards.
#include "game/items/item_manager.h"
#include "game/items/stone_manager.h"
#include "game/player/data_manager.h"
#include "game/screens/equipment/popup_equipment.h"
#include "game/ui/items/card_results.h"
#include "game/ui/items/inventory_manager.h"
#include "game/ui/popup_manager.h"

// The two single sales redraw their own list right after the sale. The other named results go to
// methods that do their own redrawing. Any other result, such as CardResult::ResetStone, ends in
// refreshFlaggedViews(), which redraws only what the player's flags ask for.
void PopupEquipment::popCallback_Ok(int result) {
    switch (result) {
        case CardResult::Equip: return equipItem();
        case CardResult::Unequip: return unequipItem();
        case CardResult::SellItem: sellSelectedItem(saleShow()); return showItems(items_->filter());
        case CardResult::SellItemGroup: return sellItemGroup();
        case CardResult::SocketStone: return socketStone();
        case CardResult::UnsocketStone: return unsocketStone();
        case CardResult::SellStone: sellSelectedStone(saleShow()); return showStones(stones_->filter());
        default: return refreshFlaggedViews();
    }
}

void PopupEquipment::equipItem() {
    // The item type is used as a slot index below, so it must lie under kPartCount. With no item
    // or a type out of range nothing is worn, but the refresh still runs.
    if (C_ITEM* item = itemManager().getSelectItemFromNum(); item && item->eType < ITEM::kPartCount) {
        inventory().setSlotEquipment(item->eType);
        inventory().removeEquipSlot(item->eType);
        item->isEquipment = true;
        // Everything that needs this pointer has to happen before the refresh, which replaces the
        // items.
        item->saveItem(kFlush);
    }
    refreshAfterItemChange();
    // Looked up again: the refresh has replaced every item.
    if (auto* cell = inventory().getEquipSlot(itemManager().getSelectItemFromNum())) cell->setEquipEffect();
}

void PopupEquipment::unequipItem() {
    if (const C_ITEM* item = itemManager().getSelectItemFromNum()) inventory().removeEquipSlot(item->eType);
    refreshAfterItemChange();
}

void PopupEquipment::socketStone() {
    // Same steps as for items: the guard keeps kNoStone and beyond from being used as a slot
    // index.
    if (C_STONE* stone = stoneManager().getSelectStoneFromNum(); stone && stone->eType < STONE::kNoStone) {
        inventory().setStoneSlotEquipment(stone->eType);
        inventory().removeStoneEquipSlot(stone->eType);
        stone->isEquipment = true;
        stone->saveStone(kFlush);
    }
    refreshAfterStoneChange();
    // The cell is fetched after the redraw, so the effect lands on the new cell; without a cell
    // there is no effect.
    if (auto* cell = inventory().getStoneEquipSlot(stoneManager().getSelectStoneFromNum())) cell->setEquipEffect();
}

void PopupEquipment::unsocketStone() {
    if (const C_STONE* stone = stoneManager().getSelectStoneFromNum()) inventory().removeStoneEquipSlot(stone->eType);
    refreshAfterStoneChange();
}

void PopupEquipment::setSellItemGroupOption() {
    // The answer comes back through popCallback_Ok(), where CardResult::SellItemGroup leads to
    // sellItemGroup().
    ui::openPopup(E_POPUPLIST::ItemSellAll, this, [this](int result) { popCallback_Ok(result); });
}

void PopupEquipment::sellItemGroup() {
    // The leading colons pick the free function; without them the name would mean this method,
    // which takes no argument. The list is redrawn only if that function returns true.
    if (::sellItemGroup(saleShow())) showItems(items_->filter());
}

void PopupEquipment::refreshAfterItemChange() {
    setEquipment();
    setInventory(items_->filter());
    recomputeStats();
}

void PopupEquipment::refreshAfterStoneChange() {
    showStones(stones_->filter());
    recomputeStats();
}

// A lock redraws just its own list, while a stone re-roll also recomputes the stats. The flags are
// cleared last and unconditionally, so the next result does not repeat the redraw.
void PopupEquipment::refreshFlaggedViews() {
    if (player().getIsItemLock()) showItems(items_->filter());
    if (player().getIsStoneLock()) showStones(stones_->filter());
    if (player().getIsStoneReset()) refreshAfterStoneChange();
    player().setIsItemLock(false);
    player().setIsStoneLock(false);
    player().setIsStoneReset(false);
}

void PopupEquipment::recomputeStats() {
    player().setStateAll();
    setStat();
}
