/*
 * Lays items for composing on four places, one above a row of three, and keeps the price and the
 * compose button in step with their number. The inventory manager holds the items laid down, and
 * its count picks the next place. That count indexes both kPlaces and markers_, so the two must
 * keep the same order and length.
 */
#include "game/screens/forge/compose_table.h"

#include "game/ui/items/inventory_manager.h"
#include "game/ui/trade.h"

using namespace ui;

namespace {

constexpr TextId kCompose{"pop_forge", 3};
constexpr std::array kPlaces{centre(0, 39), centre(-60, -20), centre(0, -20), centre(60, -20)};
constexpr int kFewestItems = 2;

}  // namespace

ComposeTable::ComposeTable(Node* forge, std::function<void()> onCompose) : forge_(forge) {
    setPicture("smith_reinforce_bg.png");
    price_ = addPriceBox(this, {.icon = "popup_diamond.png", .iconScale = 0.9f, .at = centre(0, -53)});

    button("smith_reset.png").scale(0.75f).at(topRight(-37, -44)).onTap([this] { setComposeRefresh(); }).addTo(this);
    composeButton_ = button("smith_compose_btn.png")
                         .caption(kCompose, FontSize::Large, -2)
                         .at(bottom(0, 10))
                         .onTap(std::move(onCompose))
                         .addTo(this);
    for (const Spot spot : kPlaces) markers_.push_back(sprite("smith_reinforce_deco.png").at(spot).addTo(this));
    // Comes last, since it uses the price, the button and the markers. It also drops compose slots
    // that the inventory manager still holds.
    setComposeRefresh();
}

void ComposeTable::add(const C_ITEM* item) {
    const int taken = inventory().getComposeSlotCount();
    // With four places taken, no slot is created and the null cell leads to clearing, just as when
    // createComposeSlot() returns null.
    auto* cell = taken < std::ssize(kPlaces) ? inventory().createComposeSlot(item, forge_) : nullptr;
    if (!cell) return setComposeRefresh();

    // With two items down, taken is 2 and the third goes to kPlaces[2], the middle of the lower
    // row.
    place(cell).at(kPlaces[taken]).addTo(this)->setEquipEffect();
    markers_[taken]->setVisible(true);
    showPrice(taken + 1);
    if (auto* listed = inventory().getSlot(item)) listed->setSelectItem(true);
}

void ComposeTable::setComposeRefresh() {
    inventory().removeComposeAll();
    for (Node* marker : markers_) marker->setVisible(false);
    showPrice(0);
}

void ComposeTable::showPrice(int itemCount) {
    const bool enough = itemCount >= kFewestItems;
    composeButton_->setGray(!enough);
    composeButton_->setTouchEnabled(enough);
    // One item shows 0 and a disabled button; two show composePrice(2).
    price_->setString(formatText("%d", enough ? composePrice(itemCount) : 0));
}
