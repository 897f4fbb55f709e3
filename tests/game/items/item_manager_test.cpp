/*
 * Drives the item manager from scripted draws to its results: the items it returns, the records in
 * the save store and the player's quest counters and rolls. An item passes from the manager's list
 * through saveItem into the store, reaches the file on a flush, and comes back through
 * loadItemData. The helpers look at that path at three depths: listed reads the list, reloaded
 * rebuilds it from the store, and inTheFile rereads the file first, so that unflushed changes are
 * lost. Manager, store and player are shared objects, so the order of calls within a test matters,
 * as does the order of the draws.
 */
#include "game/items/item_manager.h"

#include <gmock/gmock.h>
#include <json/value.h>

#include "engine/host/log.h"
#include "game/core/quest_names.h"
#include "game/core/text.h"
#include "game/items/gear_record.h"
#include "game/items/items_fixture.h"
#include "game/player/player_links.h"

namespace {

using namespace ITEM;
using testing::ElementsAre;

class ItemManager : public ItemsFixture {
protected:
    // The change is made after creation and before the flushed save, so list, store and file agree
    // on return. Unique numbers follow the order of creation, which is why the expectations below
    // can name the first item 1, the second 2 and so on.
    static C_ITEM* own(E_ITEM_TYPE part, int level = 1, int grade = 0,
                       const std::function<void(C_ITEM&)>& change = {}) {
        C_ITEM* item = itemManager().createCraftItem(part, level, grade);
        if (change) change(*item);
        item->saveItem(kFlush);
        return item;
    }
    static void wear(C_ITEM& item) { item.isEquipment = true; }

    // Buys packages until one more than the wanted number no longer fits. It relies on each
    // purchase taking a place; otherwise the loop would not end.
    static void leaveRoomFor(int items) {
        while (itemManager().hasRoomFor(items + 1)) itemManager().purchasePackageItem(1, kBelt);
    }
    /// The unique numbers in the order of the list, 0 for a gap.
    static std::vector<int> listed() {
        std::vector<int> numbers;
        for (const C_ITEM* item : itemManager().getItemArrary()) numbers.push_back(item ? item->nUniqueNum : 0);
        return numbers;
    }
    // Shows saved records whether or not they were flushed. Gaps close up, and items that were
    // never saved drop out of the list.
    static std::vector<int> reloaded(int filter = kAllItems) {
        itemManager().loadItemData(filter);
        return listed();
    }
    /// What a restart would find.
    static std::vector<int> inTheFile() {
        saveStore().readJson(true);
        return reloaded();
    }

    /// A ring of that grade whose level is the monster's.
    C_ITEM* dropRing(int level, int grade) {
        // Each grade spans ten draws in these odds, so 10 * grade is the first draw of its grade:
        // 20 gives grade 2. The final 0 adds nothing to the level. add appends to the script,
        // where an assignment would replace it.
        draws.add({kRing, 10 * grade, 0});
        return itemManager().createItemInfinity(0, 0, level, false);
    }
    // Both limits are inclusive, and a drop must be within both to be sold: with 10 and 1, a ring
    // of level 10 and grade 1 goes, one of level 3 and grade 2 stays.
    static void sellAutomatically(int maxLevel, int maxGrade) {
        player().setIsItemAutoSell(true, false);
        player().setItemAutoSellLevel(maxLevel);
        player().setItemAutoSellGrade(maxGrade);
    }
};

TEST_F(ItemManager, AnItemComesBackFromTheFileAsItWent) {
    // Held as a copy, so that the comparison at the end is with the state that was saved and not
    // with the item that the reload builds.
    const C_ITEM saved = *own(kWeapon, 12, kTopGrade, [](C_ITEM& item) {
        item.isEquipment = item.isCount = true;
        item.isSale = item.isCompose = false;
        item.nEnhance = 9;
        item.basics[1].value = 0.5;
        item.options[5].backup = 0.25;
    });
    const Json::Value& record = saveStore().peek("cha_01_item_1");
    EXPECT_EQ(record.size(), 56u);
    // Record names count slots from 1, so basics[1] is stored under _2 and options[5] under _6.
    // The values 0.5 and 0.25 are exact in binary and survive being written as text.
    EXPECT_EQ(record["fBasicValue_2"], 0.5);
    EXPECT_EQ(record["fOptionValueBackup_6"], 0.25);
    EXPECT_EQ(record["nOptionType_6"], 14);

    ASSERT_THAT(inTheFile(), ElementsAre(1));
    EXPECT_EQ(*itemManager().getItem(), saved);
}

TEST_F(ItemManager, WhatARecordLacksReadsAsNothing) {
    Json::Value record;
    record["nItemNum"] = 7;
    // A value of the wrong kind must read like an absent one: the level becomes 0 here, just as
    // the absent type becomes kWeapon.
    record["nLv"] = "many";
    saveStore().setArrayForKey("cha_01_item_7", record, kNoFlush);
    itemManager().loadItemData(kAllItems);

    const C_ITEM& item = *itemManager().getItem();
    EXPECT_FALSE(item.isSale);
    EXPECT_EQ(item.eType, kWeapon);
    EXPECT_EQ(item.eGrade + item.nLv, 0);
}

TEST_F(ItemManager, RemovalLeavesAGapAndFreesTheRecordNumber) {
    own(kWeapon);
    C_ITEM* sold = own(kArmor);
    own(kRing);
    // Selected before the removal, to show that the selection then finds nothing instead of a
    // removed item.
    itemManager().setSelectItemNum(sold->nUniqueNum);
    itemManager().removeItem(sold);

    // The gap keeps the other items at their positions until the next load.
    EXPECT_THAT(listed(), ElementsAre(1, 0, 3));
    EXPECT_EQ(itemManager().getSelectItemFromNum(), nullptr);
    EXPECT_THAT(inTheFile(), ElementsAre(1, 3));
    EXPECT_EQ(own(kArmor)->nItemNum, 2);
    EXPECT_THAT(reloaded(kArmor + 1), ElementsAre(4));
    EXPECT_THAT(reloaded(kMaterialsOnly), ElementsAre());
    // The list follows the record numbers: the new armor has unique number 4 but took over record
    // 2, so it stands between 1 and 3.
    EXPECT_THAT(reloaded(14), ElementsAre(1, 4, 3));
}

// After each kind of change, the list loaded from the running store must equal the one loaded
// after the store has been released and the file read afresh. A load that went on serving an
// earlier state would differ.
TEST_F(ItemManager, AReloadSeesEveryChangeToTheRecordsAsARestartWould) {
    const auto importWithLevel = [](int level) {
        std::string text = savedText();
        const std::string old = "\"nLv\" : " + std::to_string(level) + ",";
        // The level has to occur in the text, since replace throws when find gives npos. Each case
        // below uses a level of its own, so the first match is the item of that case; the comma in
        // the pattern keeps 4 from matching 45.
        text.replace(text.find(old), old.size(), "\"nLv\" : 99,");
        ASSERT_TRUE(saveStore().backupJson(text));
    };
    const struct {
        const char* change;
        std::function<void(C_ITEM&)> make;
    } cases[] = {
        {"saved again", [](C_ITEM& item) { item.nEnhance = 5, item.saveItem(kFlush); }},
        {"removed", [](C_ITEM& item) { itemManager().removeItem(&item); }},
        {"rounded by the flush after a load",
         [](C_ITEM& item) {
             // In doubles 0.1 + 0.2 is not exactly 0.3, so the number can change when it is
             // written out. The load comes before the flush so that the change happens behind the
             // back of an already loaded list.
             item.fPrice = 0.1 + 0.2;
             item.saveItem(kNoFlush);
             itemManager().loadItemData(kAllItems);
             saveStore().flush();
         }},
        {"discarded by a bare read",
         [](C_ITEM& item) {
             item.nEnhance = 7;
             item.saveItem(kNoFlush);
             itemManager().loadItemData(kAllItems);
             // Rereading the file drops the unflushed save, so the next load must show the old
             // enhancement again, although the list has already held 7.
             saveStore().readJson(true);
         }},
        {"replaced by an import", [&](C_ITEM& item) { importWithLevel(item.nLv); }},
    };
    const auto items = [] {
        // Copies are needed because the list is loaded again before the comparison. A gap becomes
        // a default item, so that positions still line up.
        std::vector<C_ITEM> copies;
        for (const C_ITEM* item : itemManager().getItemArrary()) copies.push_back(item ? *item : C_ITEM());
        return copies;
    };
    int level = 40;
    for (const auto& [change, make] : cases) {
        SCOPED_TRACE(change);
        // The number is kept instead of the pointer, because the list is loaded again before the
        // item is changed.
        const int number = own(kWeapon, ++level)->nUniqueNum;
        itemManager().loadItemData(kAllItems);
        make(*itemManager().getItemFromUniqueNum(number));
        itemManager().loadItemData(kAllItems);
        const std::vector<C_ITEM> seen = items();

        C_JSON_MGR::release();
        saveStore().readJson(true);
        itemManager().loadItemData(kAllItems);
        EXPECT_EQ(seen, items());
    }
}

TEST_F(ItemManager, TheInventoryListsWornItemsFirstThenByPartLevelAndGrade) {
    own(kWeapon, 20, 1);
    own(kWeapon, 30, 0);
    own(kRing, 40, 0);
    own(kHelmet, 1, 0, wear);
    own(kWeapon, 20, 2);
    own(kWeapon, 20, 1);
    itemManager().sortItemData(kSortInventory);
    // The worn helmet 4 leads although its level is 1. Weapons follow from the highest level down:
    // 2 has level 30, then 5 goes before 1 and 6 by its grade. Items 1 and 6 tie and keep their
    // order, and the ring comes last.
    EXPECT_THAT(listed(), ElementsAre(4, 2, 5, 1, 6, 3));

    // Position 1 holds item 2 after the sort above. Its removal leaves a null entry, which every
    // kind of sort must accept and move to the end.
    itemManager().removeItem(itemManager().getItem(1));
    for (const auto kind : {kSortStar, kSortLevel, kSortGrade, kSortEnhance, kSortPart}) {
        itemManager().sortItemData(kind);
        EXPECT_THAT(listed(), testing::UnorderedElementsAre(0, 1, 3, 4, 5, 6));
        EXPECT_EQ(listed().back(), 0);
    }
}

TEST_F(ItemManager, OnlyThePositiveValuesOfWornItemsCount) {
    own(kWeapon, 1, kTopGrade, wear);
    own(kWeapon, 1, kTopGrade);
    own(kGlove, 1, 0, [](C_ITEM& glove) {
        glove.isEquipment = true;
        glove.basics[2].value = -50;
    });
    // The worn weapon gives 201 as a basic value and 6 as an option. Its unworn twin adds nothing,
    // and the glove's -50 takes nothing away.
    EXPECT_EQ(itemManager().getEquipmentStatPoint(NAMEINFO::kItemMaxAttack), 201 + 6);
}

TEST_F(ItemManager, AllStatsAtOnceSumAsEachAloneToTheLastBit) {
    using namespace NAMEINFO;
    // Values whose sum depends on its order: the basics and options of an item are added up first, then the items.
    const auto wearing = [](StatSlots basics, StatSlots options) {
        return [=](C_ITEM& item) {
            item.isEquipment = true;
            item.basics = basics;
            item.options = options;
        };
    };
    // A type of -1 cannot index the sums, so such a slot must be skipped and not added.
    own(kWeapon, 1, 0,
        wearing({{{kItemHp, 0.1}, {kItemHp, 1e16}, {kItemMp, -3}, {40, 7}, {-1, 2}}},
                {{{kItemHp, 3.0}, {kItemDarkAttack, 0.3}}}));
    own(kRing, 1, 0, wearing({{{kItemHp, 0.3}, {kItemDarkAttack, 0.1}}}, {{{kItemHp, 1}, {kItemDarkAttack, 0.2}}}));
    // This helmet is not worn; its 5 would be large enough to show in the sum.
    own(kHelmet, 1, 0, [](C_ITEM& helmet) { helmet.basics[0] = {kItemHp, 5, 5}; });

    const WornSums::Sums sums = itemManager().getEquipmentStatPoints();
    for (int stat = 0; stat < static_cast<int>(WornSums::kStatNumbers); ++stat) {
        EXPECT_EQ(sums[stat], itemManager().getEquipmentStatPoint(static_cast<E_ITEM_STAT>(stat))) << stat;
    }
    // Doubles near 1e16 are 2 apart. The weapon alone gives 1e16 + 4, and adding the ring's 1.3 at
    // once rounds to 1e16 + 6. Adding 0.3 and then 1 would be lost twice and leave 1e16 + 4, so a
    // plain running total fails here.
    EXPECT_EQ(sums[kItemHp], (0.1 + 1e16 + 3.0) + (0.3 + 1));
    EXPECT_EQ(sums[kItemMp], 0);
}

// Looks of 40 rows become looks of 50. Row 41, the first of the second look, moves to 51, and 160,
// the last of the fourth, to 3 * 50 + 40 = 190. Reading the file again proves that the move was
// also saved.
TEST_F(ItemManager, OldRowsMoveToTheirLook) {
    for (const int row : {40, 41, 160}) own(kWeapon, row);
    itemManager().updateItemNumOnce();
    inTheFile();
    EXPECT_EQ(itemManager().getItem(0)->nNum, 40);
    EXPECT_EQ(itemManager().getItem(1)->nNum, 51);
    EXPECT_EQ(itemManager().getItem(2)->nNum, 190);
}

TEST_F(ItemManager, EachDropReadsItsOwnOddsAndLevels) {
    using Generator = C_ITEM* (C_ITEM_MGR::*)(int, int, int, bool);
    // The expected levels are written as sums to show where they start: 20 + 9 + 2 from the
    // monster's level, 1 + 5 + 9 from the row, with the monster's 50 ignored. The rows of 60 show
    // the upper limits, 45 and 46.
    const struct {
        Generator generator;
        int row, monsterLevel, gradeDraw;
        int level, grade;
    } cases[] = {
        {&C_ITEM_MGR::createItemInfinity, 0, 20, 10, 20 + 9 + 2, 1},
        {&C_ITEM_MGR::createItemVaresh, 0, 40, 8, 45, 0},
        {&C_ITEM_MGR::createBossStageItem, 5, 50, 8, 1 + 5 + 9, 4},
        {&C_ITEM_MGR::createDragonStageItem, 5, 50, 8, 3 + 5 + 9, 4},
        {&C_ITEM_MGR::createInfinityStageBossItem, 5, 50, 8, 4 + 5 + 9, 4},
        {&C_ITEM_MGR::createInfinityStageBossItem, 60, 50, 8, 45, 4},
        {&C_ITEM_MGR::createBossWeekItem, 5, 50, 9, 2 + 5 + 9, 6},
        {&C_ITEM_MGR::createBossWeekItem, 60, 50, 8, 46, 7},
    };
    for (const auto& c : cases) {
        draws = {kRing, c.gradeDraw, 19, 2, 2};
        const C_ITEM* drop = (itemManager().*c.generator)(0, c.row, c.monsterLevel, true);
        EXPECT_EQ(drop->nLv, c.level);
        EXPECT_EQ(drop->eGrade, c.grade);
        if (c.grade == kTopGrade) {
            // A draw of 2 lies two tenths above the option's lower end of 5. Taken at its bound
            // without a draw, it would be 7.
            EXPECT_DOUBLE_EQ(drop->options[0].value, 5.2) << "a boss's top grade rolls its options";
        }
    }
    EXPECT_EQ(player().getQuest_Story_Value(StoryQuest::ItemsDropped), 8);
    EXPECT_EQ(player().getQuest_Daily_Value(DailyQuest::ItemDropped), 1);
    // Drops are saved as records but do not enter the list until it is loaded again.
    EXPECT_THAT(listed(), ElementsAre());
    EXPECT_EQ(reloaded().size(), 8u);
}

TEST_F(ItemManager, HarderBossStagesDropHigherLevelsUpToDifficultyEight) {
    // Indexed by difficulty less one. Row 9 gives level 10 before the bonus, so difficulty 5
    // yields 12, while 9 and 10 fall back to 10.
    const int bonuses[] = {0, 0, 1, 1, 2, 2, 3, 3, 0, 0};
    for (int difficulty = 1; difficulty <= 10; ++difficulty) {
        givenSaved("boss_stage_difficulty", difficulty);
        draws = {kRing, 0, 0};
        EXPECT_EQ(itemManager().createBossStageItem(0, 9, 1, false)->nLv, 10 + bonuses[difficulty - 1]) << difficulty;
    }
}

TEST_F(ItemManager, DropsThatTheAutomaticSaleKeepsDoNotOverwriteEachOther) {
    sellAutomatically(10, 1);
    player().setIsSellItemPartsLock(kRing, true);
    dropRing(10, 1);
    dropRing(11, 0);
    dropRing(3, 0);
    dropRing(3, 2);
    // While the automatic sale is on, drops wait in memory without a record. The weapon made next
    // is saved at once, and the later save of the drops must not land on its record.
    EXPECT_THAT(reloaded(), ElementsAre());
    own(kWeapon);

    // Rings 1 and 3 are within the limits, at 100 and 30. The lock on rings does not spare them
    // from the automatic sale, and the sale does not count for the quest.
    EXPECT_EQ(itemManager().getAutoSellItemGroupPrice(10, 1), 130);
    itemManager().removeAutoSellItemGroup(10, 1);
    itemManager().saveInGameDataAll();
    itemManager().removeInGameDataAll();
    EXPECT_THAT(reloaded(), ElementsAre(2, 4, 5));
    EXPECT_EQ(player().getQuest_Story_Value(StoryQuest::ItemsSold), 0);
}

TEST_F(ItemManager, DropsThatWillBeSoldTakeNoRoom) {
    leaveRoomFor(1);
    sellAutomatically(10, 1);
    for (int drops = 0; drops < 12; ++drops) dropRing(1, 0);
    EXPECT_EQ(itemManager().getBlankItemNum(), player().getInventoryMax());
    EXPECT_EQ(player().getQuest_Daily_Value(DailyQuest::ItemDropped), 10);

    dropRing(11, 0);
    EXPECT_FALSE(itemManager().hasRoomFor(1));
    // As a boss falls, before the sale: those that it will take wait for it in memory.
    const int errors = engine::errorCount();
    itemManager().saveInGameDataAll();
    // Key 0 is where an item without a record number would end up if it were written anyway.
    EXPECT_FALSE(recordExists(itemRecordKey(0)));
    EXPECT_EQ(engine::errorCount(), errors);
}

TEST_F(ItemManager, AFullInventoryGetsNothing) {
    leaveRoomFor(0);
    // Both calls must still be refused after removeAll, so clearing the manager must not make a
    // full inventory count as empty.
    itemManager().removeAll();
    EXPECT_EQ(itemManager().createCraftItem(kRing, 1, 0), nullptr);
    EXPECT_EQ(itemManager().createGroupGachaItem(kDrawAnyPart, 1, 50, false, true, false), nullptr);
    EXPECT_FALSE(recordExists(itemRecordKey(0)));
}

TEST_F(ItemManager, DrawsForceTheirGradesAndWaitForAFlush) {
    // The same draw of 39 gives grades 7, 6 and 3 below, so the difference comes from the
    // arguments, which choose the odds.
    draws = {39};
    EXPECT_EQ(itemManager().createGachaItem(kDrawWeapon, 1, false, true, false)->eGrade, 7);
    draws = {39};
    EXPECT_EQ(itemManager().createGachaItem(kDrawWeapon, 1, true, true, false)->eGrade, 6);
    draws = {kBelt, 39};
    EXPECT_EQ(itemManager().createGachaItem(kDrawFree, 1, false, false, false)->eGrade, 3);
    draws = {kBelt, 0};
    EXPECT_EQ(itemManager().createGroupGachaItem(kDrawWeapon, 1, 50, true, true, false)->eGrade, 7);

    EXPECT_THAT(reloaded(), ElementsAre(1, 2, 3, 4));
    // The records are in the store but not in the file; a reread before a flush loses all four.
    EXPECT_THAT(inTheFile(), ElementsAre());
}

TEST_F(ItemManager, AComposedItemIsSavedAtOnce) {
    // Only the column for three inputs of grade 3 has steps; 3.9 is cut to 3. The thresholds there
    // are 10, 20, 30, 40 and 50, so a draw of 45 stops at the fifth row, which is grade 4. Another
    // column would give grade 0.
    fillTable(Table::ItemComposeGradeProb, 8, 26, [](int row, int column) { return column == 13 ? 10 * row : 100; });
    fillTable(Table::ItemComposeProb, 10, 25, [](int, int column) { return column == 1 ? 1000 : 2; });
    draws = {45, 0};
    const C_ITEM made = *itemManager().composeItem(kShield, 3, 20.5f, 3.9f, 21, 5);

    EXPECT_EQ(std::tuple(made.eType, made.nLv, made.eGrade), std::tuple(kShield, 22, 4));
    EXPECT_EQ(player().getQuest_Daily_Value(DailyQuest::Composition), 1);
    EXPECT_THAT(inTheFile(), ElementsAre(1));
}

TEST_F(ItemManager, APackageIsPreviewedWithoutBeingOwned) {
    const C_ITEM* preview = itemManager().viewPackageItem(5, kWeapon);
    EXPECT_EQ(std::tuple(preview->nNum, preview->eGrade, preview->isNew), std::tuple(155, 6, false));
    itemManager().setSelectPackageItemNum(preview->nUniqueNum);
    EXPECT_EQ(itemManager().getSelectPackageItemFromNum(), preview);

    draws = {4};
    const C_ITEM* bought = itemManager().purchasePackageItem(5, kHelmet);
    EXPECT_EQ(std::tuple(bought->nNum, bought->eGrade, bought->isNew), std::tuple(5, 7, true));
    // The preview used up unique number 1 but left no record, so only the purchase is found.
    EXPECT_THAT(reloaded(), ElementsAre(2));
}

TEST_F(ItemManager, ASingleTryPaysSavesAndRaisesTheHerosStats) {
    player().addEnhanceRoll(50, false);
    own(kWeapon, 30, 0, wear);
    // The stats must include the unenhanced weapon before they are read, or the rise would contain
    // the whole weapon. One level adds a tenth of its 130, hence 13.
    player().setStateAll();
    const double attack = player().getATK_Min();

    draws = {0};
    EXPECT_TRUE(itemManager().enhanceItem(itemManager().getItem()));
    EXPECT_EQ(player().getEnhanceRoll(), 20);
    EXPECT_GE(player().getATK_Min() - attack, 13);
    EXPECT_EQ(player().getQuest_Story_Value(StoryQuest::EnhancementLevel), 1);

    draws = {999, 999};
    EXPECT_FALSE(itemManager().enhanceItem(itemManager().getItem()));
    // A try costs the item's level, 30, but only 20 were left. A single try still goes ahead and
    // takes what there is.
    EXPECT_EQ(player().getEnhanceRoll(), 0);
    EXPECT_EQ(player().getQuest_Story_Value(StoryQuest::Enhancements), 1);
    EXPECT_EQ(player().getQuest_Daily_Value(DailyQuest::EnhancementFailure), 1);
    inTheFile();
    EXPECT_EQ(itemManager().getItem()->nEnhance, 1);
}

TEST_F(ItemManager, ARunEndsAtItsGoalOrWhenTheRollsRunOut) {
    struct Screen : PlayerUiLink {
        void showMessage(const ShortMessage& message) override { shown.push_back(message.text); }
        std::vector<std::string> shown;
    };
    const ScopedService<PlayerUiLink, Screen> screen;
    const auto warnings = [&] { return std::ranges::count(screen->shown, text({"main", 44})); };
    player().addEnhanceRoll(160, false);
    player().setEnhanceSettingGoalValue(2);
    // The first 0 is spent in creating the ring. Then come a success, a failure that keeps the
    // level, which takes two draws, and another success: three tries at 30 leave 70 of 160.
    draws = {0, 0, 999, 999, 0};
    EXPECT_TRUE(itemManager().enhanceItemAtOnce(own(kRing, 30)));
    EXPECT_EQ(player().getEnhanceSuccessCount(), 2);
    EXPECT_EQ(player().getEnhanceFailCount(), 1);
    EXPECT_EQ(player().getEnhanceRoll(), 70);
    EXPECT_EQ(warnings(), 0);

    player().setEnhanceSettingGoalValue(70);
    draws = {0, 0};
    itemManager().enhanceItemAtOnce(itemManager().getItem());
    EXPECT_EQ(player().getEnhanceTotalCount(), 2);
    // Unlike a single try, a run stops when the rest does not cover the cost: 70 pays for two
    // tries, and the last 10 are kept.
    EXPECT_EQ(player().getEnhanceRoll(), 10);
    EXPECT_EQ(warnings(), 1);
    inTheFile();
    EXPECT_EQ(itemManager().getItem()->nEnhance, 4);
}

TEST_F(ItemManager, AGroupSaleSparesWhatIsWornLockedExcludedOrTooGood) {
    own(kWeapon, 30, 3, [](C_ITEM& item) { item.nEnhance = 10; });
    own(kWeapon, 31, 3);
    own(kWeapon, 30, 4);
    own(kWeapon, 1, 0, wear);
    own(kWeapon, 1, 0, [](C_ITEM& item) { item.isSale = false; });
    own(kRing, 1, 0);
    own(kBelt, 2, 0);
    own(kBelt, 2, kTopGrade, [](C_ITEM& item) { item.fRefineStoneValue = 77; });
    player().setIsSellItemPartsLock(kRing, true);

    // Only items 1 and 7 qualify, at 300 and 20. The others fail by level, grade, being worn,
    // their own flag, the locked part, and grade again.
    EXPECT_EQ(itemManager().getSellItemGroupPrice(30, 3), 320);
    // Level 30 times 10 enhancements; the belt has none to refund.
    EXPECT_EQ(itemManager().getSellItemGroupEnhanceRoll(30, 3), 300);
    EXPECT_EQ(itemManager().getSellItemGroupRefineStone(50, 7, 7), 77);
    itemManager().removeSellItemGroup(30, 3);
    EXPECT_THAT(inTheFile(), ElementsAre(2, 3, 4, 5, 6, 8));
    EXPECT_EQ(player().getQuest_Story_Value(StoryQuest::ItemsSold), 2);
}

TEST_F(ItemManager, AnOpponentsItemLooksLikeOneEnhancedHere) {
    const C_ITEM& weapon = *itemManager().createPvpItem(kWeapon, 20, 4, 10, 8, 10, 12, 14, 16, 18);

    // Ten enhancements double the first three slots of a weapon, so the basic value 320 becomes
    // 640. The option 12 is handed over already raised, and its backup of 6 is worked back from
    // it. Accuracy is not raised, so both its numbers are equal.
    EXPECT_EQ(weapon.basics[2], (StatSlot{NAMEINFO::kItemMagic, 640, 320}));
    EXPECT_EQ(weapon.basics[3], (StatSlot{NAMEINFO::kItemAccuracy, 420, 420}));
    EXPECT_EQ(weapon.options[2], (StatSlot{NAMEINFO::kItemMagic, 12, 6}));
    EXPECT_EQ(weapon.options[3], (StatSlot{NAMEINFO::kItemAccuracy, 14, 14}));
    // Grade 4 has four options, so the fifth value passed in, 16, is dropped.
    EXPECT_EQ(weapon.options[4], StatSlot{});
    EXPECT_EQ(itemManager().getPvpItemStatPoint(NAMEINFO::kItemMagic), 652);
    EXPECT_THAT(reloaded(), ElementsAre());
}

TEST_F(ItemManager, AnOpponentsNumbersAreNotTrusted) {
    for (const int row : {-1, 0, 51})
        EXPECT_EQ(itemManager().createPvpItem(kWeapon, row, 0, 0, 0, 0, 0, 0, 0, 0), nullptr);
    // A row outside the table is refused, but other numbers are brought into range: grade 99
    // becomes 7, enhancement 5000 becomes 99, and a value that is not a number becomes 0.
    const C_ITEM& ring = *itemManager().createPvpItem(kRing, 50, 99, 5000, std::nan(""), 0, 0, 0, 0, 0);
    EXPECT_EQ(std::tuple(ring.eGrade, ring.nEnhance, ring.options[0].value), std::tuple(7, 99, 0.0));
}

TEST_F(ItemManager, AnOpponentsDropReplacesNothingSavedSinceTheLookUp) {
    itemManager().createPvpItem(kRing, 20, 0, 0, 0, 0, 0, 0, 0, 0);
    own(kWeapon);

    // The belt misses because the opponent has none, the first ring hits, and the second finds
    // that the ring has already been taken.
    draws = {kBelt, kRing, kRing};
    EXPECT_EQ(itemManager().getPvpItemDrop(), nullptr);
    C_ITEM* drop = itemManager().getPvpItemDrop();
    drop->isEquipment = false;
    drop->saveItem(kFlush);
    EXPECT_EQ(itemManager().getPvpItemDrop(), nullptr);
    // The weapon, unique number 2, got record 1 after the opponent's ring was built. The ring must
    // therefore take a free record when it is saved, and so comes second.
    EXPECT_THAT(inTheFile(), ElementsAre(2, 1));
}

}  // namespace
