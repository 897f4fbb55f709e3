/*
 * Fills the grids of cells, takes worn gear off and merges the chosen items into one. Cells lead
 * to their records by unique number, so each lookup can give null once a record is gone, and the
 * code here skips such cells. Composing gathers the chosen records first, then pays, removes them
 * and creates the result inside one purchase.
 */
#include "game/ui/items/inventory_manager.h"

#include "game/core/json_manager.h"
#include "game/core/tables.h"
#include "game/items/enhancement.h"
#include "game/items/item_manager.h"
#include "game/items/stone_manager.h"
#include "game/player/data_manager.h"
#include "game/player/player_links.h"

namespace {

using Grid = CellList<C_Inventory_Slot>;

/// Composing items this good is worth a backup.
constexpr float kUploadedMeanLevel = 24;

C_ITEM* itemOf(const Cell* cell) {
    return itemManager().getItemFromUniqueNum(cell->getItemUniqueNum());
}

C_STONE* stoneOf(const Cell* cell) {
    return stoneManager().getStoneFromUniqueNum(cell->getItemUniqueNum());
}

void takeOff(C_ITEM& item) {
    item.isEquipment = false;
    item.saveItem(kFlush);
}

void takeOff(C_STONE& stone) {
    stone.isEquipment = false;
    stone.saveStone(kFlush);
}

// Stops at the first worn record of the type and leaves the grid alone, whereas takeOffAndRemove
// handles every record of the type, worn or not, and drops its cell too.
void takeOffFirstWorn(const Grid& grid, auto recordOf, int type) {
    for (const Cell* cell : grid.living()) {
        auto* record = recordOf(cell);
        if (record && record->eType == type && record->isEquipment) return takeOff(*record);
    }
}

void takeOffAndRemove(Grid& grid, auto recordOf, int type) {
    for (C_Inventory_Slot* cell : grid.living()) {
        auto* record = recordOf(cell);
        // A cell whose record is gone has no type to compare, so it stays in the grid.
        if (!record || record->eType != type) continue;
        takeOff(*record);
        grid.remove(cell);
    }
}

struct ComposeInputs {
    void add(const C_ITEM& item) {
        ++count;
        levelSum += item.nLv;
        gradeSum += item.eGrade;
        highestLevel = std::max(highestLevel, item.nLv);
        highestGrade = std::max(highestGrade, item.eGrade);
        refund = rules::addRefund(refund, item);
    }
    // Needs at least one item added. The casts keep the fraction: levels 20 and 25 give 22.5, not
    // 22.
    float meanLevel() const { return static_cast<float>(levelSum) / static_cast<float>(count); }
    float meanGrade() const { return static_cast<float>(gradeSum) / static_cast<float>(count); }

    int count = 0, levelSum = 0, gradeSum = 0, highestLevel = 0, highestGrade = 0, refund = 0;
};

}  // namespace

int composePrice(int itemCount) {
    constexpr int kDiamondsColumn = 2;
    // The number of items picks the row of the table.
    return cellInt(Table::ItemComposeDia, itemCount, kDiamondsColumn);
}

void C_INVENTORY_MGR::loadSlotAll() {
    items_.clear();
    for (const C_ITEM* item : itemManager().getItemArrary()) items_.create(item, nullptr);
}

void C_INVENTORY_MGR::loadStoneSlotAll() {
    stones_.clear();
    for (const C_STONE* stone : stoneManager().getStoneArrary()) stones_.create(stone, nullptr);
}

void C_INVENTORY_MGR::setSlotEquipment(ITEM::E_ITEM_TYPE part) {
    takeOffFirstWorn(items_, itemOf, part);
}

void C_INVENTORY_MGR::setStoneSlotEquipment(STONE::E_STONE_TYPE type) {
    takeOffFirstWorn(stones_, stoneOf, type);
}

void C_INVENTORY_MGR::removeEquipSlot(ITEM::E_ITEM_TYPE part) {
    takeOffAndRemove(worn_, itemOf, part);
}

void C_INVENTORY_MGR::removeStoneEquipSlot(STONE::E_STONE_TYPE type) {
    takeOffAndRemove(sockets_, stoneOf, type);
}

void C_INVENTORY_MGR::removeResultsOf(const Node* owner) {
    // A new grid for results has to be listed here, or its cells would outlast their popup's
    // clean-up.
    for (Grid* grid : {&drawnItems_, &drawnStones_, &drawnMaterials_, &package_}) grid->removeOwnedBy(owner);
}

C_Inventory_Slot* C_INVENTORY_MGR::createComposeSlot(const C_ITEM* item, Node* owner) {
    // Refusing a second cell for the same item keeps it from counting twice as an input.
    return isComposeSlot(item) ? nullptr : composing_.create(item, owner);
}

std::vector<C_ITEM*> C_INVENTORY_MGR::getComposeItems() const {
    std::vector<C_ITEM*> chosen;
    for (const Cell* cell : composing_.living()) {
        if (C_ITEM* item = itemOf(cell)) chosen.push_back(item);
    }
    return chosen;
}

void C_INVENTORY_MGR::removeComposeAll() {
    composing_.clear();
    // The marks are cleared on every living cell of the item grid, not just on those of the chosen
    // items.
    for (Slot* cell : items_.living()) cell->setSelectItem(false);
}

void C_INVENTORY_MGR::setComposing() {
    const std::vector<C_ITEM*> chosen = getComposeItems();
    // The test counts records that still exist, not cells, and comes before any payment.
    if (chosen.size() < 2) return;
    // The price and the inputs leave the save file in the write that brings the result.
    ComposeInputs inputs;
    const C_ITEM* result = nullptr;
    // The block writes to locals by reference and they are read right after the call, so buy has
    // to run it before returning.
    player().buy(Currency::Dia, composePrice(static_cast<int>(chosen.size())), [&] {
        for (const C_ITEM* item : chosen) {
            // The totals are taken before the item is removed. Levels 20, 25 and 30 give a mean of
            // 25 and a highest level of 30.
            inputs.add(*item);
            item->removeItem(kNoFlush);
        }
        if (inputs.refund > 0) player().addEnhanceRoll(inputs.refund, false);
        result = itemManager().composeItem(chosen.front()->eType, inputs.count, inputs.meanLevel(), inputs.meanGrade(),
                                           inputs.highestLevel, inputs.highestGrade);
    });
    composing_.clear();
    // Without a result the earlier selection stays.
    if (result) itemManager().setSelectItemNum(result->nUniqueNum);
    // A mean of 25 reaches the limit of 24 and is uploaded; levels 20 and 25, with a mean of 22.5,
    // are not.
    if (inputs.meanLevel() >= kUploadedMeanLevel) service<PlayerServerLink>().onHttpPostUserDataAutoSave();
}
