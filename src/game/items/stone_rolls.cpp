/*
 * Turns a type and a grade into a finished stone by drawing its values from ranges in the data
 * tables. rollStone sets what is fixed for the stone's lifetime, then hands over to rerollStone,
 * which can also run alone later on a stone that rollStone has filled. Nothing is saved here, so
 * the caller must write the stone.
 */
#include "game/items/stone_rolls.h"

#include <algorithm>

#include "game/core/numbers.h"
#include "game/core/tables.h"

namespace rules {
namespace {

using namespace NAMEINFO;

/// After the option of its type, every stone has these.
constexpr std::array kFixedOptions{kOptionDefence, kOptionPenetration, kOptionDodge};

// The two ends of a stat's range, in neighbouring columns for each grade: grade 2 reads columns 7
// and 8.
struct Range {
    Range(Table table, int stat, int grade)
        : low(cellReal(table, stat, kFirstColumn + 2 * grade)),
          high(cellReal(table, stat, kFirstColumn + 2 * grade + 1)) {}

    // The width is truncated after the subtraction: 1.5 to 4.2 gives 1 + below(2).
    double rollWhole(Chance& chance) const { return truncateToInt(low) + chance.below(truncateToInt(high - low)); }
    // Steps of a tenth up from the low end: 1.0 to 2.5 draws below(15).
    double rollTenths(Chance& chance) const {
        return low + static_cast<float>(chance.below(truncateToInt((high - low) * 10))) * 0.1f;
    }

    static constexpr int kFirstColumn = 3;
    double low;
    double high;
};

double rollStoneOptionValue(int option, int grade, Chance& chance) {
    constexpr int kLongSkipPercent = 10;
    const Range range(Table::StoneOption, option, grade);
    switch (option) {
        case kOptionInstantKillResistance:
        case kOptionInstantKill: return range.rollTenths(chance);
        // Takes one end of the range, never a value between.
        case kOptionStageSkip: return chance.below(100) < kLongSkipPercent ? range.high : range.low;
        default: return range.rollWhole(chance);
    }
}

}  // namespace

STONE::E_STONE_TYPE rollStoneType(Chance& chance) {
    return static_cast<STONE::E_STONE_TYPE>(chance.between(STONE::kTreeStone, STONE::kDarkStone));
}

E_STONE_OPTION_STAT rollStoneOption(Chance& chance) {
    constexpr int kInstantKillPerMille = 50;
    if (chance.below(1000) < kInstantKillPerMille) return kOptionInstantKill;
    // Draws again on a fixed option, which the stone already has. The two random slots are drawn
    // independently and may match.
    for (;;) {
        const auto option = static_cast<E_STONE_OPTION_STAT>(chance.between(kOptionGoldBonus, kOptionMpPercent));
        if (std::ranges::count(kFixedOptions, option) == 0) return option;
    }
}

void rollStone(C_STONE& stone, STONE::E_STONE_TYPE type, STONE::E_STONE_GRADE grade, Chance& chance) {
    stone.eType = type;
    stone.eGrade = grade;
    // Type and grade must be set by now, as tableRow() gets no arguments.
    stone.nNum = stone.tableRow();

    const TableRow row{Table::Stone, stone.nNum};
    stone.nLv = row.integer(StoneColumn::Level);
    stone.nStar = row.integer(StoneColumn::Stars);
    stone.fPrice = row.real(StoneColumn::Price);
    stone.fRefineStoneValue =
        row.integer(StoneColumn::RefineMinimum) + chance.below(row.integer(StoneColumn::RefineSpan));

    // Relies on the elemental attacks being numbered in the order of the stone types.
    const int element = kStoneTreeAttack + (type - STONE::kTreeStone);
    stone.basics = {{{kStoneHp}, {kStoneMp}, {kStoneMinAttack}, {kStoneMaxAttack}, {kStoneMagic}, {element}}};
    // The type's number doubles as its option's number.
    stone.options[0].type = type;
    rerollStone(stone, chance);
}

// Slot 0 keeps its option and the basics keep their stats; only their values change.
void rerollStone(C_STONE& stone, Chance& chance) {
    for (std::size_t slot = 1; slot < kStatSlotCount; ++slot) {
        stone.options[slot].type = slot <= kFixedOptions.size() ? kFixedOptions[slot - 1] : rollStoneOption(chance);
    }
    for (std::size_t slot = 0; slot < kStatSlotCount; ++slot) {
        if (const int stat = stone.basics[slot].type; stat > 0) {
            stone.basics[slot] = StatSlot::fresh(stat, Range(Table::StoneBasic, stat, stone.eGrade).rollWhole(chance));
        }
        if (const int option = stone.options[slot].type; option > 0) {
            stone.options[slot] = StatSlot::fresh(option, rollStoneOptionValue(option, stone.eGrade, chance));
        }
    }
}

}  // namespace rules
