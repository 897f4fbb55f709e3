// What the player state knows of items and stones: room, record numbers and the filters of bulk sales.
#pragma once

#include "game/player/stored.h"

namespace family {

// Holds two sorts of saved value. The Stored members have an init method that loads them, so run
// it before the first get, add or save of that value. The SaveKey members have no init and are
// read and written through their key.
class Inventory {
public:
    // These bounds serve twice, in the setter's clamp and in the limits of the stored value, so
    // growth at run time and a loaded save obey the same range.
    static constexpr int kFewestItemSlots = 120, kMostItemSlots = 200;
    static constexpr int kFewestStoneSlots = 25, kMostStoneSlots = 50;
    static constexpr int kStoneKindCount = 5;

    // Room. The setters add their argument.
    void initInventoryMax() { itemSlots_.load(); }
    void saveInventoryMax() { itemSlots_.save(); }
    // With 195 places, adding 10 gives 200, not 205. A negative argument takes places away, down
    // to 120.
    void setInventoryMax(int more) { addClamped(itemSlots_, more, kFewestItemSlots, kMostItemSlots); }
    int getInventoryMax() const { return itemSlots_.get(); }
    void initStoneInventoryMax() { stoneSlots_.load(); }
    void saveStoneInventoryMax() { stoneSlots_.save(); }
    void setStoneInventoryMax(int more) { addClamped(stoneSlots_, more, kFewestStoneSlots, kMostStoneSlots); }
    int getStoneInventoryMax() const { return stoneSlots_.get(); }

    // Record numbers. Every get hands out a new one.
    void initItemUniqueNum() { itemNumber_.load(); }
    void saveItemUniqueNum() { itemNumber_.save(); }
    // Calling this uses up a number, so call it once for a new record and keep the result. Items,
    // stones and materials count separately, so an item and a stone may carry the same number.
    int getItemUniqueNum() { return handOut(itemNumber_); }
    void initStoneUniqueNum() { stoneNumber_.load(); }
    void saveStoneUniqueNum() { stoneNumber_.save(); }
    int getStoneUniqueNum() { return handOut(stoneNumber_); }
    void initGroceryUniqueNum() { materialNumber_.load(); }
    void saveGroceryUniqueNum() { materialNumber_.save(); }
    int getGroceryUniqueNum() { return handOut(materialNumber_); }
    /// Whether the stored items have been moved to the tables' blocks of 50 rows.
    void setIsUpdateItemNum(bool done) { renumbered_.set(done, kFlush); }
    bool getIsUpdateItemNum() const { return renumbered_.get(); }

    // Stones ever made, by kind
    void initStoneTotalCount(int kind) { stonesMade_[kind].load(); }
    void saveStoneTotalCount(int kind) { stonesMade_[kind].save(); }
    // The kind indexes an array of kStoneKindCount counters, which has to hold it.
    void addStoneTotalCount(int kind) { stonesMade_[kind].add(1); }
    int getStoneTotalCount(int kind) const { return stonesMade_.get(kind); }

    // Selling in bulk
    void setItemSellLevel(int level) { saleLevel_.set(level, kFlush); }
    int getItemSellLevel() const { return saleLevel_.get(); }
    void setItemSellGrade(int grade) { saleGrade_.set(grade, kFlush); }
    int getItemSellGrade() const { return saleGrade_.get(); }
    // Locks are written without a flush, whereas the sale's level and grade flush at once.
    void setIsSellItemPartsLock(int part, bool locked) { saleLock(part).set(locked, kNoFlush); }
    bool getIsSellItemPartsLock(int part) const { return saleLock(part).get(); }

    // Selling automatically
    void initIsItemAutoSell() { autoSale_.load(); }
    void saveIsItemAutoSell() { autoSale_.save(); }
    void setIsItemAutoSell(bool on, bool save) { autoSale_.change(on, save); }
    bool getIsItemAutoSell() const { return autoSale_.get(); }
    void setItemAutoSellLevel(int level) { autoSaleLevel_.set(level, kFlush); }
    int getItemAutoSellLevel() const { return autoSaleLevel_.get(); }
    void setItemAutoSellGrade(int grade) { autoSaleGrade_.set(grade, kFlush); }
    int getItemAutoSellGrade() const { return autoSaleGrade_.get(); }
    void setIsSellItemPartsLockAuto(int part, bool locked) { autoSaleLock(part).set(locked, kNoFlush); }
    bool getIsSellItemPartsLockAuto(int part) const { return autoSaleLock(part).get(); }

private:
    // Adds before it reads, so the counter holds the last number given out, not the next: from 41
    // it moves to 42 and returns 42.
    static int handOut(Stored<int>& counter) {
        counter.add(1);
        return counter.get();
    }
    // The part becomes two digits of the key, so part 3 is kept under is_sell_itemparts_lock_03.
    // Bulk and automatic sales have separate locks.
    static SaveKey<bool> saleLock(int part) { return {"is_sell_itemparts_lock_%02d", part}; }
    static SaveKey<bool> autoSaleLock(int part) { return {"is_sell_itemparts_lock_auto_%02d", part}; }

    // The loaders visit every place, so a damaged save must not make the bag endless.
    Stored<int> itemSlots_{"inventory_max", kFlush, {.floor = kFewestItemSlots, .ceiling = kMostItemSlots}};
    Stored<int> stoneSlots_{"stone_inventory_max", kFlush, {.floor = kFewestStoneSlots, .ceiling = kMostStoneSlots}};
    // Advancing one of the three counters does not flush it. Save the counter along with the
    // record that took the number, or a later session may hand the same number out again.
    Stored<int> itemNumber_{"item_unique_num", kNoFlush};
    Stored<int> stoneNumber_{"stone_unique_num", kNoFlush};
    Stored<int> materialNumber_{"grocery_unique_num", kNoFlush};
    SaveKey<bool> renumbered_{"is_update_item_number"};
    StoredArray<int> stonesMade_{"stone_%02d_total_count", kStoneKindCount, kNoFlush};
    SaveKey<int> saleLevel_{"item_sell_level"};
    SaveKey<int> saleGrade_{"item_sell_grade"};
    Stored<bool> autoSale_{"item_auto_sell", kFlush};
    SaveKey<int> autoSaleLevel_{"item_auto_sell_level"};
    SaveKey<int> autoSaleGrade_{"item_auto_sell_grade"};
};

}  // namespace family
