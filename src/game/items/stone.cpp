/*
 * Finds a stone's texts and re-roll price by its numbers, and writes or removes its save record.
 */
#include "game/items/stone.h"

#include "game/core/json_manager.h"
#include "game/core/tables.h"
#include "game/core/text.h"
#include "game/items/gear_record.h"

std::string C_STONE::name() const {
    return text(TextId{"stone", nNum});
}

std::string C_STONE::iconFrame() const {
    return cellText(Table::Stone, tableRow(), StoneColumn::Icon);
}

int C_STONE::resetPrice() const {
    constexpr int kDiamondsColumn = 2;
    // Grades start at 0 and the table's rows at 1.
    return cellInt(Table::StoneResetPrice, eGrade + 1, kDiamondsColumn);
}

void C_STONE::saveStone(bool flush) const {
    writeRecord(*this, flush);
}

void C_STONE::removeStone(bool flush) const {
    saveStore().setRemoveForKey(stoneRecordKey(nStoneNum), flush);
}
