// Holds the player's equipment, the drops of the running battle, package previews and an opponent's equipment, and
// makes every new item. Loading replaces the owned items, so keep an item's unique number, never its address.
#pragma once

#include <vector>

#include "game/core/name_info.h"
#include "game/core/singleton.h"
#include "game/items/gear_list.h"
#include "game/items/item.h"
#include "game/player/player_links.h"

enum class Table;

namespace rules {
struct ItemRecipe;
}

class C_ITEM_MGR : public Singleton<C_ITEM_MGR>, public GearOrders<C_ITEM> {
public:
    C_ITEM_MGR();

    // The owned items
    /// Rebuilds the list from the save document; see ITEM::kAllItems for the filter.
    void loadItemData(int filter);
    void sortItemData(ITEM::E_SORT_TYPE kind);
    void saveItemData(C_ITEM* item, bool flush);
    /// Writes every record and empties the list.
    void saveAll();
    /// Deletes the item and its record, leaving a gap in the list.
    void removeItem(C_ITEM* item);
    /// Empties the list; the records stay.
    void removeAll() { owned_.clear(); }
    /// Moves items saved when the tables had 40 rows for each look to today's rows.
    void updateItemNumOnce();

    std::vector<C_ITEM*> getItemArrary() const { return owned_.entries(); }
    std::vector<C_ITEM*> checkVector() const { return owned_.entries(); }
    /// The length of the list, gaps included.
    int getItemCountMax() const { return owned_.size(); }
    C_ITEM* getItem() const { return owned_.first(); }
    C_ITEM* getItem(int index) const { return owned_.at(index); }
    C_ITEM* getItemFromUniqueNum(int uniqueNumber) const { return owned_.numbered(uniqueNumber); }
    /// Also finds package previews and an opponent's items.
    C_ITEM* findItem(int uniqueNumber) const;
    C_ITEM* getEquipmentItem(ITEM::E_ITEM_TYPE part) const { return owned_.worn(part); }
    double getEquipmentStatPoint(NAMEINFO::E_ITEM_STAT stat) const;
    /// `getEquipmentStatPoint` of every number, going over the items once.
    WornSums::Sums getEquipmentStatPoints() const;

    // Room. These count records, which the list can lag behind: ask before charging for new items.
    /// The lowest free record number, or 0.
    int getBlankItemNum() const;
    bool hasRoomFor(int itemCount) const;

    // What the item popups work on
    void setSelectItem(C_ITEM* item) { selectedItem_ = item; }
    C_ITEM* getSelectItem() const { return owned_.held(selectedItem_); }
    void setSelectItemNum(int uniqueNumber) { selectedNumber_ = uniqueNumber; }
    C_ITEM* getSelectItemFromNum() const { return owned_.numbered(selectedNumber_); }

    // Drops. They are never null and last until removeInGameDataAll.
    C_ITEM* createItemInfinity(int, int, int monsterLevel, bool levelBonus);
    C_ITEM* createItemVaresh(int, int, int monsterLevel, bool levelBonus);
    C_ITEM* createBossStageItem(int, int bossRow, int monsterLevel, bool);
    C_ITEM* createBossWeekItem(int, int bossRow, int monsterLevel, bool);
    C_ITEM* createDragonStageItem(int, int bossRow, int monsterLevel, bool);
    C_ITEM* createInfinityStageBossItem(int, int bossRow, int monsterLevel, bool);
    /// False for a drop that awaited the automatic sale and finds no record left in the bag: it cannot be kept.
    bool saveInGameItemData(C_ITEM* item, bool flush);
    /// Returns how many drops could not be kept.
    int saveInGameDataAll();
    /// Only the drops that hold a record: those that await the automatic sale hold none until the verdict sells them.
    void saveRecordedInGameData();
    void removeInGameDataAll() { drops_.clear(); }

    // New owned items. With a full inventory they make nothing and return null.
    C_ITEM* createGachaItem(ITEM::E_GACHA_TYPE draw, int, bool forceAllOptions, bool paid, bool noLevelBonus);
    C_ITEM* createGroupGachaItem(ITEM::E_GACHA_TYPE, int, int startLevel, bool forceTopGrade, bool, bool);
    C_ITEM* composeItem(ITEM::E_ITEM_TYPE part, int inputCount, float meanLevel, float meanGrade, int highestLevel,
                        int highestGrade);
    C_ITEM* createCraftItem(ITEM::E_ITEM_TYPE part, int level, int grade);
    C_ITEM* purchasePackageItem(int level, int part);

    // Enhancement. Both tell whether the last try succeeded, and reload the owned items.
    bool enhanceItem(C_ITEM* item);
    /// Tries until the player's goal is reached or the enhance rolls run out.
    bool enhanceItemAtOnce(C_ITEM* item);

    // Selling all spare, unlocked items up to a level and a grade. Take the sums first, and reload afterwards.
    double getSellItemGroupPrice(int maxLevel, int maxGrade) const;
    double getSellItemGroupEnhanceRoll(int maxLevel, int maxGrade) const;
    double getSellItemGroupRefineStone(int maxLevel, int maxGrade, int refinedGrade) const;
    void removeSellItemGroup(int maxLevel, int maxGrade);

    // Selling drops at the end of a battle
    /// Sells them: they are gone when it returns their price.
    double getAutoSellItemGroupPrice(int maxLevel, int maxGrade);
    double getAutoSellItemGroupRefineStone(int maxLevel, int maxGrade, int refinedGrade) const;
    void removeAutoSellItemGroup(int maxLevel, int maxGrade);

    // Package previews, never saved
    C_ITEM* viewPackageItem(int level, int part);
    void removePacakgeItemAll() { previews_.clear(); }
    void setSelectPackageItemNum(int uniqueNumber) { selectedPreview_ = uniqueNumber; }
    C_ITEM* getSelectPackageItemFromNum() const { return previews_.numbered(selectedPreview_); }

    // An opponent's equipment, rebuilt from what the server sent
    /// Null for a row outside 1..50; the other values are brought into range.
    C_ITEM* createPvpItem(ITEM::E_ITEM_TYPE part, int row, int grade, int enhance, double option1, double option2,
                          double option3, double option4, double option5, double option6);
    void removePvpItemAll() { opponent_.clear(); }
    C_ITEM* getPvpItem(ITEM::E_ITEM_TYPE part) const { return opponent_.worn(part); }
    double getPvpItemStatPoint(NAMEINFO::E_ITEM_STAT stat) const;
    void setSelectPvpItemNum(int uniqueNumber) { selectedOpponentItem_ = uniqueNumber; }
    C_ITEM* getSelectPvpItemFromNum() const { return opponent_.numbered(selectedOpponentItem_); }
    /// The item of a random part, or null. It carries a record number that is free now, ready for saveItem.
    C_ITEM* getPvpItemDrop();

private:
    int nthFreeNumber(int nth) const;
    std::unique_ptr<C_ITEM> build(const rules::ItemRecipe& recipe) const;
    C_ITEM* addOwned(const rules::ItemRecipe& recipe, bool flush);
    C_ITEM* addDrop(ITEM::E_ITEM_TYPE part, int level, int grade);
    C_ITEM* addBossDrop(Table bosses, int bossRow, int monsterLevel, int levelBonus);

    GearList<C_ITEM> owned_;
    GearList<C_ITEM> drops_;
    GearList<C_ITEM> previews_;
    GearList<C_ITEM> opponent_;

    const C_ITEM* selectedItem_ = nullptr;
    int selectedNumber_ = 0;
    int selectedPreview_ = 0;
    int selectedOpponentItem_ = 0;
};

inline C_ITEM_MGR& itemManager() {
    return C_ITEM_MGR::instance();
}
