/*
 * Checks the rules that turn draws into parts, grades, levels, item values and enhancements,
 * without the manager or a save. The fixture fills the tables with simple number patterns, so an
 * expected value shows which row and column was read. Most rolls go through rolled, which feeds
 * them a script and checks that all of it was spent, no more and no less. A test that needs other
 * numbers refills a table before it rolls.
 */
#include "game/items/item_rolls.h"

#include <gmock/gmock.h>

#include "game/items/enhancement.h"
#include "game/items/small_tables.h"

namespace {

using namespace rules;
using testing::DoubleEq;
using testing::Each;
using testing::FieldsAre;

class ItemRolls : public testing::Test {
protected:
    ItemRolls() {
        fillPartTables();
        fillOddsTables();
        fillUpgradeTable();
    }
    // Releasing the tables keeps one test's refills from reaching the next.
    ~ItemRolls() override { C_XML_MGR::release(); }

    /// Runs the roll and demands that it spends exactly the given draws.
    static auto rolled(std::initializer_list<int> draws, auto roll) {
        ScriptedChance chance(draws);
        const auto result = roll(chance);
        EXPECT_EQ(chance.drawsMade(), static_cast<int>(draws.size()));
        return result;
    }
    // The script must cover the whole creation: a draw for the look where one is chosen, one for
    // the refine stone value, and one for each option below the top grade.
    static C_ITEM item(const ItemRecipe& recipe, std::initializer_list<int> draws) {
        return rolled(draws, [&](Chance& chance) {
            C_ITEM made;
            rollPart(made, recipe, chance);
            return made;
        });
    }
};

TEST_F(ItemRolls, PartsDropByTheWeightsOfTheMonstersLevel) {
    // Row 1 weighs weapon 1 and necklace 3, so draws 1 to 3 give a necklace and 4 wraps round to
    // the weapon. Ten monster levels share a row: 9 reads row 1, 10 reads row 2, and 3500 stays at
    // the last row, 200. Level 20 meets a row without weights, which yields no part but still
    // spends the draw.
    fillTable(Table::ItemProb, 200, 14, [](int row, int column) {
        const int part = column - 2;
        if (row == 1) return part == ITEM::kWeapon ? 1 : part == ITEM::kNecklace ? 3 : 0;
        return (row == 2 && part == ITEM::kRing) || (row == 200 && part == ITEM::kBelt) ? 1 : 0;
    });
    const struct {
        int level, draw, part;
    } cases[] = {{9, 0, ITEM::kWeapon}, {9, 1, ITEM::kNecklace}, {9, 3, ITEM::kNecklace}, {9, 4, ITEM::kWeapon},
                 {10, 7, ITEM::kRing},  {1990, 0, ITEM::kBelt},  {3500, 0, ITEM::kBelt},  {20, 5, ITEM::kNoPart}};
    for (const auto& c : cases) {
        EXPECT_EQ(rolled({c.draw}, [&](Chance& chance) { return rollDropPart(c.level, chance); }), c.part)
            << c.level << " " << c.draw;
    }
}

TEST_F(ItemRolls, DrawsStayWithinTheirFamilyOfParts) {
    const auto part = [](ITEM::E_GACHA_TYPE kind, std::initializer_list<int> draws) {
        return rolled(draws, [&](Chance& chance) { return rollDrawPart(kind, chance); });
    };
    // A family of one part needs no draw.
    EXPECT_EQ(part(ITEM::kDrawWeapon, {}), ITEM::kWeapon);
    EXPECT_EQ(part(ITEM::kDrawArmor, {6}), ITEM::kShinPad);
    // There are seven armor parts, so 7 wraps round to the first; accessories wrap at four in the
    // same way.
    EXPECT_EQ(part(ITEM::kDrawArmor, {7}), ITEM::kHelmet);
    EXPECT_EQ(part(ITEM::kDrawAccessory, {3}), ITEM::kNecklace);
    EXPECT_EQ(part(ITEM::kDrawAccessory, {4}), ITEM::kBelt);
    EXPECT_EQ(part(ITEM::kDrawFree, {23}), ITEM::kNecklace);
}

TEST_F(ItemRolls, AGradeIsTheFirstThresholdThatHoldsTheDraw) {
    const struct {
        GradeOdds odds;
        int draw, grade;
    } cases[] = {{kMonsterDropOdds, 9, 0},  {kMonsterDropOdds, 10, 1}, {kMonsterDropOdds, 69, 6},
                 {kMonsterDropOdds, 70, 0}, {kFreeDrawOdds, 70, 7},    {kFreeDrawOdds, 80, 0},
                 {kPaidDrawOdds, 39, 7},    {kGroupDrawOdds, 39, 5},   {kBossDropOdds, 6, 3}};
    for (const auto& c : cases) {
        EXPECT_EQ(rolled({c.draw}, [&](Chance& chance) { return rollGrade(c.odds, chance); }), c.grade) << c.draw;
    }
    // Each number of inputs has eight columns, starting at 2, 10 and 18. The mean grade is cut to
    // a whole number, so 3.5 with two inputs reads 2 + 3 = 5.
    EXPECT_EQ(composeOdds(2, 3.5f).column, 5);
    EXPECT_EQ(composeOdds(3, 0).column, 10);
    EXPECT_EQ(composeOdds(4, 7).column, 25);
}

TEST_F(ItemRolls, DrawLevelsFollowTheHero) {
    const auto paid = [](int hero, std::initializer_list<int> draws) {
        // The flag is derived from the script's length, so the roll must spend its second draw
        // exactly when the flag is set.
        return rolled(draws, [&](Chance& chance) { return rollPaidDrawLevel(hero, draws.size() == 2, chance); });
    };
    EXPECT_EQ(paid(1, {2, 5}), 1);
    EXPECT_EQ(paid(1, {1, 4}), 3);
    EXPECT_EQ(paid(60, {2}), 16);
    EXPECT_EQ(paid(180, {0, 99}), 42);

    // The values sit on both sides of each limit: the level drops by one at 1, at 11 and at 61.
    for (const auto& [luck, level] : {std::pair{0, 14}, {1, 13}, {10, 13}, {11, 12}, {60, 12}, {61, 11}}) {
        EXPECT_EQ(rolled({4, luck}, [](Chance& chance) { return rollFreeDrawLevel(60, chance); }), level) << luck;
    }

    const auto group = [](int start, int hero, std::initializer_list<int> draws) {
        return rolled(draws, [&](Chance& chance) { return rollGroupDrawLevel(start, hero, chance); });
    };
    // Starting at level 50 leaves nothing to gain, so no draw is made.
    EXPECT_EQ(group(50, 180, {}), 50);
    EXPECT_EQ(group(1, 1, {9}), 26);
    EXPECT_EQ(group(1, 1, {10}), 28);
    EXPECT_EQ(group(1, 1, {21}), 30);
    EXPECT_EQ(group(1, 1, {280}), 50);
    EXPECT_EQ(group(1, 180, {21, 2}), 47);
}

TEST_F(ItemRolls, ComposingStepsUpFromTheMeanLevelButNeverBelowTheBestInput) {
    // The step is the column's number in row 1, and -5 in the others; draws from 500 match no row.
    fillTable(Table::ItemComposeProb, 10, 25, [](int row, int column) {
        return column == 1 ? 50 * row : row == 1 ? column : -5;
    });
    const struct {
        int inputs;
        float mean;
        int highest, draw, level;
    } cases[] = {{2, 10, 10, 49, 12},    {2, 10.5f, 11, 0, 17},   {4, 25, 25, 0, 39},
                 {2, 30.5f, 31, 50, 31}, {3, 20.9f, 20, 500, 20}, {2, 49.5f, 50, 0, 50}};
    for (const auto& c : cases) {
        const auto roll = [&](Chance& chance) { return rollComposeLevel(c.inputs, c.mean, c.highest, chance); };
        EXPECT_EQ(rolled({c.draw}, roll), c.level) << c.mean;
    }
}

TEST_F(ItemRolls, AnItemTakesItsRowAndOneOptionForEachGrade) {
    // The 5 picks look 2, so the row is 2 * 50 + 7 = 107. An option's draw counts tenths and wraps
    // at 20: 19 gives 5 + 1.9, and 20 gives the lower end, 1.
    const C_ITEM boots = item({.part = ITEM::kBoots, .level = 7, .grade = 2}, {5, 19, 19, 20});

    EXPECT_EQ(boots.nNum, 107);
    EXPECT_EQ(boots.nLv, 7);
    EXPECT_EQ(boots.fPrice, 1070);
    EXPECT_EQ(boots.fRefineStoneValue, 14);
    EXPECT_EQ(boots.basics, (StatSlots{{{5, 207, 207}, {1, 307, 307}, {7, 407, 407}}}));
    EXPECT_THAT(boots.options[0], FieldsAre(5, DoubleEq(6.9), DoubleEq(6.9)));
    EXPECT_EQ(boots.options[1], StatSlot::fresh(1, 1));
    EXPECT_THAT(std::span(boots.options).subspan(2), Each(StatSlot{}));
}

TEST_F(ItemRolls, TopGradeOptionsTakeTheirBoundWithoutADraw) {
    const C_ITEM ring = item({.part = ITEM::kRing, .level = 1, .grade = ITEM::kTopGrade}, {0});
    for (const StatSlot& option : ring.options) EXPECT_EQ(option, StatSlot::fresh(option.type, option.type + 2));
}

TEST_F(ItemRolls, EmptyRangesStillSpendTheirDraws) {
    // With all but one column at 0, the ranges have no width. The draws are still spent, so that
    // later ones keep their place.
    fillTable(Table::Ring, 1, 15, [](int, int column) { return column == 4; });
    const C_ITEM ring = item({.part = ITEM::kRing, .level = 1, .grade = 1}, {7, 7});
    EXPECT_EQ(ring.fRefineStoneValue, 0);
    EXPECT_EQ(ring.options[0], StatSlot::fresh(NAMEINFO::kItemDefence, 0));
}

TEST_F(ItemRolls, ATryRaisesKeepsOrLowersTheLevel) {
    using enum EnhanceOutcome;
    const auto attempt = [](ITEM::E_ITEM_TYPE part, int level, std::initializer_list<int> draws) {
        C_ITEM subject;
        subject.eType = part;
        subject.nEnhance = level;
        const auto outcome = rolled(draws, [&](Chance& chance) { return tryEnhancement(subject, chance); });
        return std::pair{outcome, subject.nEnhance};
    };
    // The first draw decides success, below 500 for a weapon and below 700 for a ring. Only a
    // failure makes the second, which lowers the level below 100 or 200. Levels stay within 0 and
    // 99, and an item without a part spends nothing.
    EXPECT_EQ(attempt(ITEM::kWeapon, 5, {499}), std::pair(Success, 6));
    EXPECT_EQ(attempt(ITEM::kWeapon, 5, {500, 100}), std::pair(Failure, 5));
    EXPECT_EQ(attempt(ITEM::kWeapon, 5, {500, 99}), std::pair(Setback, 4));
    EXPECT_EQ(attempt(ITEM::kRing, 5, {699}), std::pair(Success, 6));
    EXPECT_EQ(attempt(ITEM::kRing, 0, {700, 199}), std::pair(Setback, 0));
    EXPECT_EQ(attempt(ITEM::kWeapon, 99, {0}), std::pair(Success, 99));
    EXPECT_EQ(attempt(ITEM::kNoPart, 0, {}), std::pair(Failure, 0));
}

TEST_F(ItemRolls, EnhancementRaisesOnlyItsSlotsAndNeverCompounds) {
    for (const auto& [part, factor] : {std::pair{ITEM::kWeapon, 1.2}, {ITEM::kGlove, 1.1}}) {
        C_ITEM subject = item({.part = part, .level = 1, .grade = ITEM::kTopGrade, .look = 0}, {0});
        // Three successes and then a failure with a setback leave level 2. Each level adds a tenth
        // to a weapon and a twentieth to a glove, reckoned from the backup: 1.2, where compounding
        // would give 1.21.
        ScriptedChance chance{0, 0, 0, 999, 0};
        for (int tries = 0; tries < 4; ++tries) tryEnhancement(subject, chance);

        for (std::size_t slot = 0; slot < kStatSlotCount; ++slot) {
            const double raise = (part == ITEM::kWeapon ? slot < 3 : slot == 1) ? factor : 1;
            EXPECT_NEAR(subject.basics[slot].value, subject.basics[slot].backup * raise, 1e-4) << slot;
            EXPECT_NEAR(subject.options[slot].value, subject.options[slot].backup * raise, 1e-4) << slot;
        }
    }
}

TEST_F(ItemRolls, RefundsEarnAPremiumFromTwentyFive) {
    const struct {
        int level, enhance;
        double group;
        int single;
    } cases[] = {{20, 0, 0, 0}, {20, 24, 480, 480}, {20, 25, 750, 1000}, {10, 30, 479.9999694824219, 659}};
    for (const auto& c : cases) {
        C_ITEM sold;
        sold.nLv = c.level;
        sold.nEnhance = c.enhance;
        EXPECT_DOUBLE_EQ(groupSaleRefund(sold), c.group);
        EXPECT_EQ(addRefund(0, sold), c.single);
    }
}

}  // namespace
