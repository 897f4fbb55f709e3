/*
 * Makes and arranges a cell for each material in stock, and draws new materials into the stock.
 * Materials that have run out get no cell, so an index into the cells is not a kind: with only
 * kinds 0 and 2 in stock, kind 2 has index 1.
 */
#include "game/ui/items/grocery_manager.h"

#include "engine/widgets/scroll_view.h"
#include "game/core/chance.h"
#include "game/player/data_manager.h"

void C_GROCERY_MGR::loadSlotAll(Node* owner) {
    cells_.clear();
    for (int kind = 0; kind <= kLastMaterial; ++kind) createSlot(kind, owner);
}

C_Grocery_Slot* C_GROCERY_MGR::createSlot(int kind, Node* owner) {
    if (player().getGroceryValue(kind) <= 0) return nullptr;
    C_Grocery_Slot* cell = C_Grocery_Slot::create();
    cell->setSlot(kind);
    return cells_.add(cell, owner);
}

C_Grocery_Slot* C_GROCERY_MGR::getSlot(int index) const {
    const auto cells = cells_.living();
    return index >= 0 && index < std::ssize(cells) ? cells[index] : nullptr;
}

void C_GROCERY_MGR::setGroceryScrollView(ScrollView* view) {
    view_ = view;
}

void C_GROCERY_MGR::resetGroceryPosition() {
    constexpr float kHeight = 219;
    constexpr int kRows = 6;
    if (view_) view_->setInnerContainerSize({view_->getContentSize().width, kHeight});

    int place = 0;
    for (C_Grocery_Slot* cell : cells_.living()) {
        const float side = cell->getSlot()->getContentSize().height;
        // Cells fill a column downwards before the next begins. With a side of 34, place 7 is
        // column 1, row 1, at x = 71 and y = 219 - 17 - 36 = 166.
        cell->setPosition(28 + 43 * (place / kRows), kHeight - side / 2 - (side + 2) * (place % kRows));
        ++place;
    }
}

C_GROCERY* C_GROCERY_MGR::createGachaGrocery(MaterialDraw draw) {
    auto material = C_GROCERY::create();
    material->nGroceryUniqueNum = player().getGroceryUniqueNum();
    if (!rules::rollMaterial(*material, draw, chance())) return nullptr;
    // The stock must be credited before the move below, which empties material.
    player().setGroceryValue(material->eGroceryType, material->nGroceryValue);
    return drawn_.add(std::move(material));
}
