/*
 * Lays cells and empty frames out in rows of five, from the top down, inside a scrolling area.
 * fill() rebuilds everything: it sizes the inner container first, because put() measures each row
 * down from that height.
 */
#include "game/ui/items/cell_grid.h"

#include "game/ui/builders.h"

namespace {

constexpr float kPitch = 43;
constexpr float kRowGap = 2;

}  // namespace

CellGrid* CellGrid::addTo(Node* base, int rows) {
    auto* grid = make<CellGrid>(rows);
    grid->setContentSize({base->getContentSize().width - 8, base->getContentSize().height - 20});
    return ui::place(grid).at({0, 10}).addTo(base);
}

void CellGrid::fill(const std::function<Cell*(int)>& cellAt, CellCard card, std::optional<int> openPlaces) {
    removeAllChildren();
    // Rounds the open places up to whole rows: 52 places in a grid of 10 rows need (52 + 4) / 5 =
    // 11.
    const int rows = std::max(rows_, (openPlaces.value_or(0) + kColumns - 1) / kColumns);
    setInnerContainerSize({getContentSize().width, kPitch * static_cast<float>(rows) + 4});
    for (int place = 0; place < rows * kColumns; ++place) {
        if (Cell* cell = cellAt(place)) {
            cell->setPopupType(card);
            put(cell, place, cell->getSlot()->getContentSize().height);
        } else {
            // Without a number of open places no frame is locked.
            addEmptyFrame(place, openPlaces && place >= *openPlaces);
        }
    }
}

void CellGrid::put(Node* node, int place, float height) {
    const auto column = static_cast<float>(place % kColumns);
    const auto row = static_cast<float>(place / kColumns);
    // Subtracting half the height puts the node's centre in its row. The row step comes from the
    // node's own height.
    const float y = getInnerContainerSize().height - height / 2 - (height + kRowGap) * row;
    ui::place(node).at({28 + kPitch * column, y}).addTo(this);
}

void CellGrid::addEmptyFrame(int place, bool locked) {
    Sprite* frame = Sprite::create("item_line_e.png");
    frame->setOpacity(100);
    if (locked) ui::sprite("item_lock.png").scale(2).opacity(200).addTo(frame);
    put(frame, place, frame->getContentSize().height);
}
