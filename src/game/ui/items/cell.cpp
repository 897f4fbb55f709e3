/*
 * Carries a tap on a cell through to its card and the card's result back to the screen. The
 * frame's tap calls setDescriptionPopup(), which selects the record by number in the item manager
 * and then opens the card that the cell's CellCard stands for; the card finds its record through
 * that selection, so selecting comes first.
 */
#include "game/ui/items/cell.h"

#include "game/core/json_manager.h"
#include "game/items/item_manager.h"
#include "game/items/stone_manager.h"
#include "game/player/data_manager.h"
#include "game/ui/builders.h"
#include "game/ui/popup_manager.h"

void Cell::setBtnTouch(bool on) {
    if (frame_) frame_->setTouchEnabled(on);
}

void Cell::setDescriptionPopup() {
    selectItem();
    openItemCard(card_);
}

ImageView* Cell::addBackground(int number) {
    number_ = number;
    return background_ = ui::place(ImageView::create("item_bg.png")).addTo(this);
}

C_Button* Cell::addFrame(const std::string& picture) {
    const auto tapped = [this] {
        // Only taps need an owner. A direct call of setDescriptionPopup() goes ahead without one.
        if (owner_) setDescriptionPopup();
    };
    return frame_ = ui::button(picture).onTap(tapped).addTo(this);
}

void Cell::selectItem() {
    itemManager().setSelectItemNum(number_);
    C_ITEM* item = itemManager().getSelectItemFromNum();
    // Returning early for a record that is no longer new spares a save on every further tap.
    if (!item || !item->isNew) return;
    setNewItem(false);
    item->isNew = false;
    item->saveItem(kFlush);
}

void Cell::selectStone() {
    stoneManager().setSelectStoneNum(number_);
    C_STONE* stone = stoneManager().getSelectStoneFromNum();
    if (!stone || !stone->isNew) return;
    setNewItem(false);
    stone->isNew = false;
    stone->saveStone(kFlush);
}

void Cell::openItemCard(CellCard card) {
    switch (card) {
        case CellCard::Forge: return openCard(E_POPUPLIST::Item);
        case CellCard::Equipment: return openCard(E_POPUPLIST::EquipItem);
        case CellCard::DrawnItem: return openCard(E_POPUPLIST::GachaItem);
        case CellCard::PackagePreview:
            // Previewed and opponents' items have a selection of their own, set in addition to the
            // one from selectItem().
            itemManager().setSelectPackageItemNum(number_);
            return openCard(E_POPUPLIST::PackageItem);
        case CellCard::Opponent: itemManager().setSelectPvpItemNum(number_); return openCard(E_POPUPLIST::PvpItem);
        default: return;
    }
}

void Cell::openCard(E_POPUPLIST id) {
    popup_ = ui::openCardFor(id, owner_.get());
}

Custom_Pop* ui::openCardFor(E_POPUPLIST id, Node* screen) {
    // The weak pointer reads null once the screen is gone, and the cast then gives null too, so a
    // late result is dropped.
    return openPopup(id, player().getBgLayer(), [screen = Weak<Node>(screen)](int result) {
        if (auto* owner = dynamic_cast<CellOwner*>(screen.get())) owner->popCallback_Ok(result);
    });
}
