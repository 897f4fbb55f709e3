// What a monster fights with and what its kill is worth: read from a table row, then scaled.
#pragma once

#include <optional>

#include "game/core/tables.h"

class Chance;

struct MonsterStats {
    double hp = 0;
    double mp = 0;
    double minAttack = 0;
    double maxAttack = 0;
    double magicAttack = 0;
    float defence = 0;
    float penetration = 0;
    float magicDefence = 0;
    float magicPenetration = 0;
    float critical = 0;
    float criticalDamage = 0;
    float accuracy = 0;
    float dodge = 0;
    float criticalResistance = 0;
    float criticalDamageResistance = 0;
    float instantKillResistance = 0;
    /// For a unit that may start wounded; without it the hit points are the maximum. The same for the mana.
    std::optional<double> maxHp = {};
    std::optional<double> maxMp = {};
    double gold = 0;
};

namespace rules {

/// Where a table keeps the stats. Every table has the twelve basic ones and the three resistances in one order.
struct StatColumns {
    Column firstStat;
    Column firstResistance;
    std::optional<Column> magicPenetration = {};
};

/// All but the gold.
MonsterStats readStats(TableRow row, const StatColumns& columns);
/// The three resistances of another row, in place of those that `stats` has.
void readResistances(MonsterStats& stats, TableRow row, Column firstResistance);

/// What a difficulty multiplier d above 1 does: a stat gains its number times d. The gold is multiplied by d.
struct DifficultyRise {
    float defence = 0;
    float magicDefence = 0;
    float penetration = 0;
    float accuracy = 0;
    float criticalResistance = 0;
    float criticalDamageResistance = 0;
    float instantKillResistance = 0;
    float magicPenetration = 0;
    float hpShare = 0;  ///< of the hit points
    /// When set, the hit points are multiplied by this times d instead.
    std::optional<float> hpTimes = {};
    std::optional<float> attackShare = {};  ///< of the three attacks; without it they are multiplied by d
};

void applyDifficulty(MonsterStats& stats, const DifficultyRise& rise, float multiplier);
/// The monster that closes a stage.
void makeElite(MonsterStats& stats);

/// Within a tenth of `gold`, either way.
double varyGold(double gold, Chance& chance);
/// From `low` up to the whole span between the two ends, whichever end is the higher; `low` when they are less than
/// 1 apart.
double rollGold(double low, double high, Chance& chance);

}  // namespace rules
