// Where the twelve parts stand on "equip_mounting_bg.png", the board of anybody's worn items.
#pragma once

#include <array>

#include "game/items/item_types.h"
#include "game/ui/builder.h"
#include "game/ui/items/cell.h"

/// Returns the cell.
inline Cell* putOnWornBoard(Cell* cell, ITEM::E_ITEM_TYPE part, Node* board) {
    constexpr std::array kColumns{-90.5f, -54.f, -17.f, 19.f, 55.f, 92.f};
    const float y = part < std::ssize(kColumns) ? 15 : -21;
    return ui::place(cell).scale(0.8f).at(ui::centre(kColumns[part % kColumns.size()], y)).addTo(board);
}
