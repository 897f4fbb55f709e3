/*
 * Turns table cells and random draws into an item's part, grade, level and stats. The part, grade
 * and level are settled first and put into an ItemRecipe; rollPart then reads the matching table
 * row and fills in the item. The only state that changes between calls is that of the Chance
 * passed in. Draws are consumed in the order of the code, so adding, dropping or moving one shifts
 * the results of those after it.
 */
#include "game/items/item_rolls.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/host/log.h"
#include "game/core/format.h"
#include "game/core/numbers.h"
#include "game/items/item_parts.h"

namespace rules {
namespace {

constexpr int kDrawLevelCap = 42;
constexpr int kFewestComposeInputs = 2;

ITEM::E_ITEM_TYPE rollPartBetween(ITEM::E_ITEM_TYPE first, ITEM::E_ITEM_TYPE last, Chance& chance) {
    return static_cast<ITEM::E_ITEM_TYPE>(chance.between(first, last));
}

/// A level from `lowOffset` to just below `highOffset` away from what the hero's level stands for.
int rollLevelNearHero(int heroLevel, int lowOffset, int highOffset, Chance& chance) {
    // Hero level 100 gives a base of 27, so the offsets -3 and 0 lead to levels 24 to 26.
    const int base = heroLevel / 4 + 2;
    // The minimums of 1 and 3 keep low under high for a hero of low level, so the span drawn from
    // is positive.
    const int low = std::max(base + lowOffset, 1);
    const int high = std::max(base + highOffset, 3);
    return low + chance.below(high - low);
}

int rollGroupTableLevel(int startLevel, Chance& chance) {
    enum class GroupColumn { Level = 1, Threshold = 4 };
    constexpr int kRows = 27;
    const auto threshold = [](int row) {
        return truncateToInt(cellReal(Table::ItemLevelGroupGachaProb, row, GroupColumn::Threshold));
    };

    const int draw = chance.below(1000);
    for (int row = kRows; row >= 2; --row) {
        // A row covers the draws from the threshold of the row before it to just below its own.
        // With rising thresholds, a draw under that of row 1 fits no row and keeps startLevel.
        if (threshold(row - 1) <= draw && draw < threshold(row)) {
            return cellInt(Table::ItemLevelGroupGachaProb, row, GroupColumn::Level);
        }
    }
    return startLevel;
}

float composeStep(int inputCount, float meanLevel, int draw) {
    constexpr int kThresholdColumn = 1;
    constexpr int kRows = 10;
    constexpr int kColumnsPerTenLevels = 5;
    const bool inTable = meanLevel > 0 && meanLevel <= ITEM::kMaxLevel;
    // A mean of 10 still belongs to the first ten levels, 10.5 to the second. A mean of 25 gives
    // decade 2, so three inputs read column 3 + 2 * 5 = 13.
    const int decade = inTable ? static_cast<int>(std::ceil(meanLevel / 10.0)) - 1 : 0;

    for (int row = 1; row <= kRows; ++row) {
        if (draw < cellInt(Table::ItemComposeProb, row, kThresholdColumn)) {
            return static_cast<float>(
                cellReal(Table::ItemComposeProb, row, inputCount + decade * kColumnsPerTenLevels));
        }
    }
    return 0.0f;
}

/// Options come in tenths and stay below their bound, which only `best` reaches.
double rollOptionValue(int stat, int stars, bool best, Chance& chance) {
    const TableRow range{Table::ItemOptionValue, stat};
    const double low = range.real(2 * stars);
    const double bound = range.real(2 * stars + 1);
    // The best value returns before a draw is spent. Otherwise a range of 1.0 to 3.0 has 20 steps,
    // giving 1.0 to 2.9.
    if (best) return bound;
    return chance.below(truncateToInt((bound - low) * 10)) / 10.0 + low;
}

}  // namespace

ITEM::E_ITEM_TYPE rollDropPart(int monsterLevel, Chance& chance) {
    constexpr int kLastRow = 200;
    constexpr int kFirstWeightColumn = 2;
    // Ten monster levels share a row: level 25 reads row 3, and levels from 1990 up stay on row
    // 200.
    const TableRow weights{Table::ItemProb, std::min(monsterLevel / 10 + 1, kLastRow)};

    std::array<int, ITEM::kPartCount> bounds{};
    for (int part = 0; part < ITEM::kPartCount; ++part) bounds[part] = weights.integer(kFirstWeightColumn + part);
    // Running sums turn the weights 30, 0, 20 into the bounds 30, 30, 50. A draw of 30 then gives
    // the third part, and a part of weight 0 is not hit.
    std::partial_sum(bounds.begin(), bounds.end(), bounds.begin(), saturatingAdd);

    const int draw = chance.below(bounds.back());
    for (int part = 0; part < ITEM::kPartCount; ++part) {
        if (draw < bounds[part]) return static_cast<ITEM::E_ITEM_TYPE>(part);
    }
    return ITEM::kNoPart;
}

ITEM::E_ITEM_TYPE rollDrawPart(ITEM::E_GACHA_TYPE draw, Chance& chance) {
    switch (draw) {
        case ITEM::kDrawWeapon: return ITEM::kWeapon;
        case ITEM::kDrawArmor: return rollPartBetween(ITEM::kHelmet, ITEM::kShinPad, chance);
        case ITEM::kDrawAccessory: return rollPartBetween(ITEM::kBelt, ITEM::kNecklace, chance);
        case ITEM::kDrawMaterial: return ITEM::kOtherMaterial;
        case ITEM::kDrawFree:
        case ITEM::kDrawAnyPart: return rollPartBetween(ITEM::kWeapon, ITEM::kNecklace, chance);
    }
    return ITEM::kNoPart;
}

GradeOdds composeOdds(int inputCount, float meanGrade) {
    constexpr int kFirstColumn = 2;
    constexpr int kGradeCount = ITEM::kTopGrade + 1;
    // Each input count has a block of eight columns, one for each grade. Three inputs with a mean
    // grade of 4.5 read column 2 + 8 * 1 + 4 = 14.
    const int column = kFirstColumn + kGradeCount * (inputCount - kFewestComposeInputs) + truncateToInt(meanGrade);
    return {Table::ItemComposeGradeProb, column, ITEM::kTopGrade};
}

int rollGrade(const GradeOdds& odds, Chance& chance) {
    const int draw = chance.between(1, 100);
    for (int grade = 0; grade <= odds.highestGrade; ++grade) {
        // The cells are cumulative, so the lowest grade that fits wins: with 50 and 80 in the
        // first two rows, a draw of 65 gives grade 1.
        if (draw <= cellInt(odds.table, grade + 1, odds.column)) return grade;
    }
    return 0;
}

int rollHighGrade(int percent, Chance& chance) {
    return chance.below(100) < percent ? ITEM::kTopGrade : ITEM::kAllOptionsGrade;
}

int rollDropLevel(TableRow monster, Column lowColumn, Chance& chance) {
    const int low = monster.integer(lowColumn);
    return chance.between(low, monster.integer(lowColumn + 1) - 1);
}

int bossDifficultyLevelBonus(float difficulty) {
    if (difficulty < 3 || difficulty >= 9) return 0;
    return difficulty < 5 ? 1 : difficulty < 7 ? 2 : 3;
}

int rollFreeDrawLevel(int heroLevel, Chance& chance) {
    const int level = rollLevelNearHero(heroLevel, -10, -5, chance);
    const int luck = chance.below(1000);
    // Of the 1000 possible draws, 1 adds three levels, 10 add two and 50 add one.
    const int bonus = luck < 1 ? 3 : luck < 11 ? 2 : luck < 61 ? 1 : 0;
    return std::min(level + bonus, kDrawLevelCap);
}

int rollPaidDrawLevel(int heroLevel, bool withBonus, Chance& chance) {
    constexpr int kBonusPercent = 5;
    const int level = rollLevelNearHero(heroLevel, -3, 0, chance);
    // The second draw is spent only when the bonus is allowed.
    const int bonus = withBonus && chance.below(100) < kBonusPercent ? 1 : 0;
    return std::min(level + bonus, kDrawLevelCap);
}

int rollGroupDrawLevel(int startLevel, int heroLevel, Chance& chance) {
    constexpr int kLowestLevel = 26;
    constexpr int kHighestFloor = 45;
    int level = startLevel < ITEM::kMaxLevel ? rollGroupTableLevel(startLevel, chance) : startLevel;
    level = std::max(level, kLowestLevel);

    const int floor = std::min(heroLevel / 4, kHighestFloor);
    // Hero level 160 has a floor of 40, so a level of 30 becomes 40, 41 or 42.
    if (level < floor) level = floor + chance.below(3);
    return std::min(level, ITEM::kMaxLevel);
}

int rollComposeLevel(int inputCount, float meanLevel, int highestLevel, Chance& chance) {
    const int draw = chance.below(1000);
    const float step = composeStep(inputCount, meanLevel, draw);
    engine::log(formatText("item Level = %.1f, Dest Level = %.1f, random value = %d", meanLevel, step, draw));
    const int level = truncateToInt(meanLevel + step);
    // A mean of 20.5 and a step of 1.0 give 21, but an input of level 23 lifts the result to 23.
    return std::clamp(std::max(level, highestLevel), 1, ITEM::kMaxLevel);
}

void rollPart(C_ITEM& item, const ItemRecipe& recipe, Chance& chance) {
    const ItemPart* part = findPart(recipe.part);
    if (!part) {
        engine::logError("don't create item!!!");
        return;
    }
    const int look = recipe.look ? *recipe.look : part->looks > 1 ? chance.below(part->looks) : 0;
    // Look 2 and level 7 read row 107. The level is not checked here and must be 1 to 50, since 51
    // would land in the block of the next look.
    const TableRow row{part->table, look * ITEM::kMaxLevel + recipe.level};

    item.eType = recipe.part;
    item.nNum = row.row;
    item.nLv = row.integer(PartColumn::Level);
    item.eGrade = recipe.grade;
    item.nStar = row.integer(PartColumn::Stars);
    item.fPrice = row.real(PartColumn::Price);
    const int refineBase = row.integer(PartColumn::RefineBase);
    // A base of 10 gives 5 to 14, half the base being certain.
    item.fRefineStoneValue = static_cast<float>(chance.below(refineBase)) + static_cast<float>(refineBase) * 0.5f;

    const bool bestOptions = recipe.grade == ITEM::kTopGrade && !recipe.rollsTopGradeOptions;
    for (int slot = 0; slot < static_cast<int>(kStatSlotCount); ++slot) {
        if (const int stat = part->basics[slot]) {
            item.basics[slot] = StatSlot::fresh(stat, row.real(Column(PartColumn::FirstBasic) + slot));
        }
        // Grades 6 and 7 both fill all six slots and can differ only in the values.
        if (slot < recipe.grade) {
            const int stat = part->options[slot];
            item.options[slot] =
                StatSlot::fresh(stat, recipe.options ? (*recipe.options)[slot]
                                                     : rollOptionValue(stat, item.nStar, bestOptions, chance));
        }
    }
}

}  // namespace rules
