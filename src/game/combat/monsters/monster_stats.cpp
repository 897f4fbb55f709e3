/*
 * Builds a monster's stats from a table row and then adjusts them for difficulty, elite rank and
 * varied gold. readStats finds the cells by fixed offsets from a starting column, so tables with
 * different layouts share one reader. The adjusting functions change the passed stats in place, so
 * calling one twice applies it twice.
 */
#include "game/combat/monsters/monster_stats.h"

#include <cmath>

#include "game/combat/rules/hit_rules.h"
#include "game/core/chance.h"

namespace rules {
namespace {

// The order is that of the table's columns. With a first column of 9, Critical is read from 9 + 8
// = 17; moving a name shifts every later one to another cell.
enum StatOffset {
    Hp,
    Mp,
    MinAttack,
    MaxAttack,
    Defence,
    Penetration,
    MagicAttack,
    MagicDefence,
    Critical,
    CriticalDamage,
    Accuracy,
    Dodge,
};
enum ResistanceOffset { ToCritical, ToCriticalDamage, ToInstantKill };

void scaleAttacks(MonsterStats& stats, float factor) {
    stats.minAttack *= factor;
    stats.maxAttack *= factor;
    stats.magicAttack *= factor;
}

float percentAt(TableRow row, Column column) {
    return static_cast<float>(row.real(column));
}

}  // namespace

MonsterStats readStats(TableRow row, const StatColumns& columns) {
    // Attack bounds are read as integers, the other cells as reals. Magic penetration has its own
    // optional column and is 0 without one. Gold is not read here.
    const auto percent = [row](Column column) { return percentAt(row, column); };
    const auto whole = [row](Column column) { return static_cast<double>(row.integer(column)); };
    const Column first = columns.firstStat;
    MonsterStats stats{.hp = row.real(first + Hp),
                       .mp = row.real(first + Mp),
                       .minAttack = whole(first + MinAttack),
                       .maxAttack = whole(first + MaxAttack),
                       .magicAttack = row.real(first + MagicAttack),
                       .defence = percent(first + Defence),
                       .penetration = percent(first + Penetration),
                       .magicDefence = percent(first + MagicDefence),
                       .magicPenetration = columns.magicPenetration ? percent(*columns.magicPenetration) : 0,
                       .critical = percent(first + Critical),
                       .criticalDamage = percent(first + CriticalDamage),
                       .accuracy = percent(first + Accuracy),
                       .dodge = percent(first + Dodge)};
    readResistances(stats, row, columns.firstResistance);
    return stats;
}

// Kept apart from readStats so that resistances can come from another row or table, replacing
// those already read.
void readResistances(MonsterStats& stats, TableRow row, Column firstResistance) {
    stats.criticalResistance = percentAt(row, firstResistance + ToCritical);
    stats.criticalDamageResistance = percentAt(row, firstResistance + ToCriticalDamage);
    stats.instantKillResistance = percentAt(row, firstResistance + ToInstantKill);
}

void applyDifficulty(MonsterStats& stats, const DifficultyRise& rise, float multiplier) {
    // Above 1 the whole multiplier counts, not just its excess: at 2, a defence rise of 10 adds
    // 20.
    if (multiplier <= 1) return;
    stats.defence += rise.defence * multiplier;
    stats.magicDefence += rise.magicDefence * multiplier;
    stats.penetration += rise.penetration * multiplier;
    stats.accuracy += rise.accuracy * multiplier;
    stats.criticalResistance += rise.criticalResistance * multiplier;
    stats.criticalDamageResistance += rise.criticalDamageResistance * multiplier;
    stats.instantKillResistance += rise.instantKillResistance * multiplier;
    stats.magicPenetration += rise.magicPenetration * multiplier;
    // At a multiplier of 5, hpTimes of 2 makes the health tenfold, while an hpShare of 0.1 makes
    // it 1.5 times as much. Attacks without a share are simply multiplied by 5.
    stats.hp *= rise.hpTimes ? *rise.hpTimes * multiplier : 1 + rise.hpShare * multiplier;
    scaleAttacks(stats, rise.attackShare ? 1 + *rise.attackShare * multiplier : multiplier);
    stats.gold *= multiplier;
}

void makeElite(MonsterStats& stats) {
    // An elite gains health, attack and gold only; its defences and criticals stay as they were.
    stats.hp *= 1.5;
    scaleAttacks(stats, 1.2f);
    stats.gold *= 1.5;
}

double varyGold(double gold, Chance& chance) {
    // The factor runs from 0.901 to 1.1, so 1000 gold with a draw of 950 becomes 950.
    return gold * (static_cast<float>(chance.between(901, 1100)) * 0.001f);
}

double rollGold(double low, double high, Chance& chance) {
    // The distance loses its fraction and its sign: low 100 and high 60 give a range from 100 to
    // 140.
    return rollAttack(low, low + std::abs(std::trunc(high - low)), chance);
}

}  // namespace rules
