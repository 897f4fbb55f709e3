/*
 * Checks how stones are rolled, rerolled, summed, sorted and removed, on small tables whose cells
 * can be worked out from row and column. A test queues its random numbers in `draws` before the
 * call that uses them. It then looks either at the manager's live stones or at what a fresh read
 * of the save gives back.
 */
#include "game/items/stone_manager.h"

#include <gmock/gmock.h>
#include <json/value.h>

#include "game/items/gear_record.h"
#include "game/items/items_fixture.h"

namespace {

using namespace NAMEINFO;
using namespace STONE;
using testing::ElementsAre;

class StoneManager : public ItemsFixture {
protected:
    static C_STONE* own(E_STONE_TYPE type, E_STONE_GRADE grade = kRough, bool socketed = false) {
        C_STONE* stone = stoneManager().createCraftStone(type, grade);
        stone->isEquipment = socketed;
        stone->saveStone(kFlush);
        return stone;
    }
    // An empty slot is listed as 0, so gaps and their place in the order show too.
    static std::vector<int> listed() {
        std::vector<int> numbers;
        for (const C_STONE* stone : stoneManager().getStoneArrary())
            numbers.push_back(stone ? stone->uniqueNumber() : 0);
        return numbers;
    }
    // Reads the save again before loading, so a stone that was never flushed is missing from the
    // result.
    static std::vector<int> inTheFile(int filter = kAllStones) {
        saveStore().readJson(true);
        stoneManager().loadStoneData(filter);
        return listed();
    }
    static std::vector<std::pair<int, double>> lines(const StatSlots& slots) {
        std::vector<std::pair<int, double>> all;
        for (const StatSlot& slot : slots) all.emplace_back(slot.type, slot.value);
        return all;
    }
};

TEST_F(StoneManager, AStoneIsRolledFromItsGradesRangesAndSaved) {
    // The refine value; instant kill; an option that is drawn again because all stones have it; the twelve values.
    draws = {139, 49, 50, 18, 21, 0, 4, 4, 5, 5, 0, 0, 0, 0, 25, 0, 1};
    // The last twelve draws go slot by slot, basic before option: 4 gives option 3 its 207 and
    // then basic 2 its 206, while 5 wraps to the low end, 226 and 203.
    const C_STONE stone = *stoneManager().createCraftStone(kFireStone, kPolished);

    EXPECT_EQ(std::tuple(stone.nNum, stone.nLv, stone.nStar, stone.fPrice), std::tuple(13, 133, 134, 135.0));
    EXPECT_EQ(stone.fRefineStoneValue, 138);
    using Line = std::pair<int, double>;
    EXPECT_THAT(lines(stone.basics),
                ElementsAre(Line{1, 201}, Line{2, 206}, Line{3, 203}, Line{4, 204}, Line{5, 205}, Line{8, 208}));
    // Option 6 runs from 206 to 211; the draw of 25 adds 2.5, so option values keep tenths.
    EXPECT_THAT(lines(stone.options),
                ElementsAre(Line{3, 207}, Line{26, 226}, Line{27, 227}, Line{25, 225}, Line{6, 208.5}, Line{28, 229}));
    EXPECT_EQ(saveStore().getIntegerForKey("stone_02_total_count"), 1);

    EXPECT_EQ(saveStore().peek("cha_01_stone_1").size(), 55u);
    ASSERT_THAT(inTheFile(), ElementsAre(1));
    EXPECT_EQ(*stoneManager().getStone(), stone);
    EXPECT_FALSE(stone.isReset);
}

TEST_F(StoneManager, OneDarkStoneInTenSkipsTheMostStages) {
    for (const auto& [draw, stages] : {std::pair{9, 10.0}, {10, 5.0}}) {
        // The fifth draw decides: 9 is the last that gives 10 stages, 10 the first that gives 5.
        draws = {0, 0, 0, 0, draw};
        EXPECT_EQ(stoneManager().createGachaStone(kDarkStone, kRough)->options[0].value, stages);
    }
    EXPECT_THAT(inTheFile(), ElementsAre()) << "a draw flushes once for all its stones";
}

TEST_F(StoneManager, ARerollChangesOnlyTheValuesAndTheRandomOptions) {
    C_STONE* stone = own(kWaterStone, kCut, true);
    stone->isNew = false;
    // Set to a type that the reroll will not draw, so that the change to kOptionDefence shows.
    stone->options[1].type = kOptionHpPotion;
    draws = {999, 0, 999, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 2};
    stoneManager().resetStoneOption(stone);

    // Nothing is flushed here, so the reroll has to save itself. The stone is fetched anew after
    // the reload.
    inTheFile();
    stone = stoneManager().getEquipmentStone(kWaterStone);
    EXPECT_TRUE(stone->isReset && stone->isNew);
    EXPECT_EQ(stone->options[0].type, kOptionInstantKillResistance);
    EXPECT_EQ(stone->options[1].type, kOptionDefence);
    // This stone is not socketed, so the sums below must leave it out.
    own(kTreeStone);
    EXPECT_EQ(stoneManager().getEquipmentBasicStatPoint(kStoneHp), 104);
    EXPECT_EQ(stoneManager().getEquipmentOptionStatPoint(kOptionGoldBonus), 108 + 109);
}

TEST_F(StoneManager, AllStatsAtOnceSumAsEachAloneToTheLastBit) {
    const auto socket = [&](StatSlots basics, StatSlots options, bool worn) {
        C_STONE* stone = own(kWaterStone, kCut, worn);
        stone->basics = basics;
        stone->options = options;
    };
    // Values whose sum depends on its order: each stone's slots are added up first, then the stones. Every slot in
    // one sum, forward or backward, comes out otherwise.
    socket({{{kStoneHp, 0.1}, {kStoneHp, 1}, {kStoneMp, -3}, {40, 7}}},
           {{{kOptionDefence, 0.1}, {kOptionDefence, 0.3}}}, true);
    // Near 1e16 doubles lie 2 apart: 3 + 1e16 rounds to 1e16 + 4, and the first stone's 1.1 makes
    // it 1e16 + 6. Adding the four slots one after another ends at 1e16 + 4.
    socket({{{kStoneHp, 3.0}, {kStoneHp, 1e16}}}, {{{kOptionDefence, 0.7}, {kOptionDefence, 0.2}}}, true);
    socket({{{kStoneHp, 5}}}, {{{kOptionDefence, 5}}}, false);

    const WornSums::Sums basics = stoneManager().getEquipmentBasicStatPoints();
    const WornSums::Sums options = stoneManager().getEquipmentOptionStatPoints();
    for (int stat = 0; stat < static_cast<int>(WornSums::kStatNumbers); ++stat) {
        EXPECT_EQ(basics[stat], stoneManager().getEquipmentBasicStatPoint(static_cast<E_STONE_BASIC_STAT>(stat)))
            << stat;
        EXPECT_EQ(options[stat], stoneManager().getEquipmentOptionStatPoint(static_cast<E_STONE_OPTION_STAT>(stat)))
            << stat;
    }
    // The loop would also pass if both ways were wrong alike; these two lines fix the value
    // itself.
    EXPECT_EQ(basics[kStoneHp], (0.1 + 1) + (3.0 + 1e16));
    EXPECT_EQ(options[kOptionDefence], (0.1 + 0.3) + (0.7 + 0.2));
}

TEST_F(StoneManager, StonesAreFilteredSortedAndRemovedWithARefund) {
    own(kFireStone);
    own(kTreeStone);
    own(kFireStone, kCut);
    own(kDarkStone, kRough, true);
    EXPECT_THAT(inTheFile(kFireStone), ElementsAre(1, 3));
    EXPECT_THAT(inTheFile(kNoStone), ElementsAre(1, 2, 3, 4));

    // The argument is a position from 0, not a stone's number: position 1 holds stone 2, because
    // the load just above brought back all four.
    stoneManager().removeStone(stoneManager().getStone(1));
    EXPECT_EQ(player().getGroceryValue(1), 10);
    EXPECT_EQ(stoneManager().getBlankStoneNum(), 2);
    stoneManager().sortStoneData(kSortGrade);
    EXPECT_THAT(listed(), ElementsAre(1, 3, 4, 0));
    stoneManager().sortStoneData(kSortInventory);
    // The socketed stone 4 leads, then 3, of kCut, before 1, of kRough; the emptied slot stays
    // last.
    EXPECT_THAT(listed(), ElementsAre(4, 3, 1, 0));
    // The removal has reached the save, but the sorted order has not.
    EXPECT_THAT(inTheFile(), ElementsAre(1, 3, 4));
}

TEST_F(StoneManager, AFullInventoryGetsNothing) {
    while (stoneManager().hasRoomFor(1)) stoneManager().createGachaStone(kTreeStone, kRough);
    EXPECT_EQ(stoneManager().getStoneCountMax(), 25);
    EXPECT_EQ(stoneManager().createCraftStone(kTreeStone, kRough), nullptr);
    // The refused stone must leave no record under number 0, nor raise the count of 25 that the
    // loop reached.
    EXPECT_FALSE(recordExists(stoneRecordKey(0)));
    EXPECT_EQ(saveStore().getIntegerForKey("stone_00_total_count"), 25);
}

}  // namespace
