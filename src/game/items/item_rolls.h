// How an item's part, grade, level and stats are rolled. Every function spends its draws in a fixed order.
#pragma once

#include <optional>

#include "game/core/chance.h"
#include "game/core/tables.h"
#include "game/items/item.h"

namespace rules {

// The part
/// By the weights of the monster's level; no part when they are all 0.
ITEM::E_ITEM_TYPE rollDropPart(int monsterLevel, Chance& chance);
ITEM::E_ITEM_TYPE rollDrawPart(ITEM::E_GACHA_TYPE draw, Chance& chance);

// The grade
/// A column of cumulative percentages, one row for each grade. A draw above the last gives grade 0.
struct GradeOdds {
    Table table;
    int column;
    int highestGrade;
};
inline constexpr GradeOdds kMonsterDropOdds{Table::ItemGradeProb, 3, ITEM::kAllOptionsGrade};
inline constexpr GradeOdds kBossDropOdds{Table::BossItemGradeProb, 3, ITEM::kAllOptionsGrade};
inline constexpr GradeOdds kFreeDrawOdds{Table::ItemGradeProb, 3, ITEM::kTopGrade};
inline constexpr GradeOdds kPaidDrawOdds{Table::ItemGradeProb, 5, ITEM::kTopGrade};
inline constexpr GradeOdds kGroupDrawOdds{Table::ItemGradeProb, 7, ITEM::kTopGrade};
GradeOdds composeOdds(int inputCount, float meanGrade);

int rollGrade(const GradeOdds& odds, Chance& chance);
/// The top grade `percent` times in a hundred, otherwise the one below.
int rollHighGrade(int percent, Chance& chance);

// The level
/// From the cell in `lowColumn` to just below the cell after it.
int rollDropLevel(TableRow monster, Column lowColumn, Chance& chance);
int bossDifficultyLevelBonus(float difficulty);
int rollFreeDrawLevel(int heroLevel, Chance& chance);
int rollPaidDrawLevel(int heroLevel, bool withBonus, Chance& chance);
int rollGroupDrawLevel(int startLevel, int heroLevel, Chance& chance);
int rollComposeLevel(int inputCount, float meanLevel, int highestLevel, Chance& chance);

// The stats
using OptionValues = std::array<double, kStatSlotCount>;

struct ItemRecipe {
    ITEM::E_ITEM_TYPE part;
    int level;
    int grade;
    /// Drawn when not given.
    std::optional<int> look = std::nullopt;
    /// Top-grade items take the best value of every option, unless they fall from a boss.
    bool rollsTopGradeOptions = false;
    /// Values to take instead of rolling.
    std::optional<OptionValues> options = std::nullopt;
};

/// Fills in everything that the part's table decides. An item without a part stays as it is.
void rollPart(C_ITEM& item, const ItemRecipe& recipe, Chance& chance);

}  // namespace rules
