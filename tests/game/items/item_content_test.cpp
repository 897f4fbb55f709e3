// The default pack's tables against what the generators read.
#include <gmock/gmock.h>

#include "engine/render/sprite.h"
#include "game/items/grocery.h"
#include "game/items/item_parts.h"
#include "game/items/item_rolls.h"
#include "game/items/stone_rolls.h"
#include "support/gear_fixture.h"
#include "support/stage.h"

namespace {

// The constructor loads the pack before a test body runs, and the destructor demands an empty
// missing list after it. A lookup that lands in that list therefore fails the test even when the
// body makes no check of its own.
class ItemContent : public testing::Test, public GearFixture, public Stage {
protected:
    ItemContent() { usePack(); }
    ~ItemContent() override { EXPECT_THAT(missing, testing::IsEmpty()); }

    static void expectShowable(const std::string& name, const std::string& icon) {
        EXPECT_FALSE(name.empty());
        // The returned sprite is dropped on purpose: the icon is judged through the missing list
        // when the fixture is destroyed.
        engine::Sprite::create(icon);
    }
};

TEST_F(ItemContent, EveryItemHasANameAnIconAndAllItsStats) {
    for (int code = 0; code < ITEM::kPartCount; ++code) {
        const ItemPart& part = *findPart(code);
        // One counter walks looks and levels together. With 50 levels to a look, row 107 is level
        // 8 of look 2.
        for (int row = 0; row < part.looks * ITEM::kMaxLevel; ++row) {
            const int level = row % ITEM::kMaxLevel + 1;
            C_ITEM item;
            rules::rollPart(item, {ITEM::E_ITEM_TYPE(code), level, ITEM::kAllOptionsGrade, row / ITEM::kMaxLevel},
                            draws);

            SCOPED_TRACE(item.name());
            expectShowable(item.name(), item.iconFrame());
            ASSERT_EQ(item.nLv, level) << "an opponent's item is rebuilt from its level";
            for (std::size_t slot = 0; slot < kStatSlotCount; ++slot) {
                // The check works both ways: a filled cell without a stat in the part's definition
                // fails, and so does a stat whose cell is empty.
                const bool hasCell = cellReal(part.table, item.nNum, Column(PartColumn::FirstBasic) + slot) > 0;
                ASSERT_EQ(hasCell, part.basics[slot] != 0);
                ASSERT_TRUE(item.options[slot].isShown());
            }
        }
    }
}

TEST_F(ItemContent, EveryStoneHasANameAnIconAndAllItsStats) {
    // Five types times five grades; types start at 1 and grades at 0, so row 7 is type 3 of grade
    // 1.
    for (int row = 0; row < 25; ++row) {
        C_STONE stone;
        rules::rollStone(stone, STONE::E_STONE_TYPE(row % 5 + 1), STONE::E_STONE_GRADE(row / 5), draws);
        expectShowable(stone.name(), stone.iconFrame());
        EXPECT_GT(stone.resetPrice(), 0);
        EXPECT_TRUE(std::ranges::all_of(stone.basics, &StatSlot::isShown));
        EXPECT_TRUE(std::ranges::all_of(stone.options, &StatSlot::isShown));
    }
}

TEST_F(ItemContent, EveryRowOfTheMaterialDrawsGivesAListedMaterial) {
    for (const auto& [draw, rows] : {std::pair{kStandardMaterials, 410}, {kDiamondMaterials, 405}}) {
        for (int row = 0; row < rows; ++row) {
            C_GROCERY material;
            draws = {row};
            ASSERT_TRUE(rules::rollMaterial(material, draw, draws));
            // A second draw would mean that the row was empty and had been passed over.
            ASSERT_EQ(draws.drawsMade(), 1);
            ASSERT_THAT(material.eGroceryType, testing::AllOf(testing::Ge(1), testing::Le(kLastMaterial)));
            expectShowable(materialName(material.eGroceryType), materialIcon(material.eGroceryType));
        }
    }
}

TEST_F(ItemContent, AMaterialDrawPassesOverEmptyRowsAndNeverHangs) {
    C_GROCERY material;
    setCell(Table::GroceryGacha, 1, 4, 0);
    draws = {0, 409};
    EXPECT_TRUE(rules::rollMaterial(material, kStandardMaterials, draws));
    EXPECT_EQ(material.eGroceryType, kLastMaterial);

    // All 410 rows are now alike and give no material, so the roll has to give up and return
    // false; redrawing until one is found would never end.
    xmlManager().setTable(Table::GroceryGacha, C_XML_MGR::Rows(410, {"", "", "", "1", "0"}));
    EXPECT_FALSE(rules::rollMaterial(material, kStandardMaterials, draws));
}

TEST_F(ItemContent, ComposingNeverLowersTheGrade) {
    for (int inputs = 2; inputs <= 4; ++inputs) {
        for (int grade = 0; grade <= ITEM::kTopGrade; ++grade) {
            // The two rolls below take these in order: 0 must keep the grade, 99 must raise it
            // unless it is already the top one.
            draws = {0, 99};
            EXPECT_EQ(rules::rollGrade(rules::composeOdds(inputs, grade), draws), grade);
            EXPECT_GE(rules::rollGrade(rules::composeOdds(inputs, grade), draws), std::min(grade + 1, ITEM::kTopGrade));
        }
    }
}

}  // namespace
