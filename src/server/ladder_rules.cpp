/*
 * Reads the game's tables from a pack into the limits for gear and the base values for levels, and
 * turns points into a grade. Both readers go through GameTable, whose rows they count from 1,
 * while the vectors they fill count from 0, so row 1 lands at index 0. Nothing is kept between
 * calls.
 */
#include "server/ladder_rules.h"

#include <algorithm>

#include "server/game_table.h"

namespace server {
namespace {

// The order is that of the gear parts, since a table's position here becomes its index in
// partRows.
constexpr std::array<const char*, kGearParts> kPartTables{"wepon", "helmet", "armor",        "glove",
                                                          "boots", "shield", "shoulder_pad", "shin_pad",
                                                          "belt",  "ring",   "earring",      "necklaces"};
constexpr const char* kGradeTable = "pvp_item_grade_prob";
constexpr const char* kOptionTable = "item_option_value";
constexpr std::size_t kFirstOptionColumn = 2;
constexpr const char* kEnhanceTable = "item_upgrade_value";
/// The bonus in percent that each level gives weapons, and the one it gives the other parts.
constexpr std::array<std::size_t, 2> kEnhanceBonusColumns{4, 8};
constexpr double kPercent = 0.01;

constexpr const char* kLevelTable = "level";
// The names after kExpTotal count on from 3, so kHp is column 4 and kMagicDefence column 16; one
// inserted in between shifts all that follow.
enum LevelColumn : std::size_t {
    kExpTotal = 3,
    kHp,
    kMp,
    kWeight,
    kMinAttack,
    kMaxAttack,
    kDefence,
    kAccuracy,
    kDodge,
    kMagic,
    kPenetration,
    kCritical,
    kCriticalDamage,
    kMagicDefence
};

}  // namespace

// Finds the first grade that begins above the points and steps back one, so gradePoints must
// ascend. With grades at 0, 100 and 200, 100 points give grade 1 and 99 give grade 0. Points below
// the first grade, or an empty list, give 0.
int LadderRules::gradeOf(int points) const {
    const auto reached = std::ranges::upper_bound(gradePoints, points);
    return std::max(0, static_cast<int>(reached - gradePoints.begin()) - 1);
}

GearRules readGearRules(const std::filesystem::path& pack) {
    GearRules rules;
    for (int part = 0; part < kGearParts; ++part) {
        rules.partRows[part] = static_cast<int>(GameTable::read(pack, kPartTables[part]).rows());
    }
    rules.grades = static_cast<int>(GameTable::read(pack, kGradeTable).rows());

    const GameTable options = GameTable::read(pack, kOptionTable);
    for (std::size_t row = 1; row <= options.rows(); ++row) {
        for (std::size_t column = kFirstOptionColumn; column < options.columns(row); ++column) {
            rules.highestOption = std::max(rules.highestOption, options.number(row, column));
        }
    }

    const GameTable enhance = GameTable::read(pack, kEnhanceTable);
    for (std::size_t row = 1; row <= enhance.rows(); ++row) {
        double bonus = 0;
        // The larger of the two bonuses counts, so that one factor bounds weapons and other parts
        // alike: 10 and 25 percent give 1.25.
        for (std::size_t column : kEnhanceBonusColumns) bonus = std::max(bonus, enhance.number(row, column));
        rules.enhanceFactors.push_back(1 + bonus * kPercent);
    }
    // Row 1 is enhancement level 0, so the highest level is one less than the number of rows.
    rules.highestEnhance = static_cast<int>(rules.enhanceFactors.size()) - 1;
    return rules;
}

std::vector<LevelBase> readLevelBases(const std::filesystem::path& pack) {
    const GameTable table = GameTable::read(pack, kLevelTable);
    std::vector<LevelBase> levels;
    // A row's total is what its level has gathered when it is complete, so the one before is where it begins.
    double expOnReaching = 0;
    for (std::size_t row = 1; row <= table.rows(); ++row) {
        const auto cell = [&](std::size_t column) { return table.number(row, column); };
        // Designated initialisers must keep the order of LevelBase's fields, which is not that of
        // the columns.
        levels.push_back({.hp = cell(kHp),
                          .mp = cell(kMp),
                          .weight = cell(kWeight),
                          .minAttack = cell(kMinAttack),
                          .maxAttack = cell(kMaxAttack),
                          .magic = cell(kMagic),
                          .defence = cell(kDefence),
                          .magicDefence = cell(kMagicDefence),
                          .accuracy = cell(kAccuracy),
                          .dodge = cell(kDodge),
                          .penetration = cell(kPenetration),
                          .critical = cell(kCritical),
                          .criticalDamage = cell(kCriticalDamage),
                          .expOnReaching = expOnReaching,
                          .expOnCompleting = cell(kExpTotal)});
        // With totals of 100 and 250, level 1 spans 0 to 100 and level 2 spans 100 to 250.
        expOnReaching = levels.back().expOnCompleting;
    }
    return levels;
}

}  // namespace server
