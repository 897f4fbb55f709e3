/*
 * Works out from a stage number and its table values how many monsters come in a wave, who they
 * and the boss are, and what a clear leads to. Random choices are drawn from the caller's Chance,
 * and nothing is kept between calls.
 */
#include "game/battle/rules/varesh_rules.h"

#include <algorithm>

#include "game/combat/monsters/monster_columns.h"
#include "game/combat/rules/unit_types.h"
#include "game/core/chance.h"
#include "game/player/families/campaign.h"

namespace rules {
namespace {

/// Up to this stage every monster has the table's level; up to the next, it may stray by 2 either way; then by 4.
constexpr int kExactLevelsBelow = 20;
constexpr int kNarrowSpreadBelow = 40;

int spreadOf(int stage) {
    if (stage < kExactLevelsBelow) return 0;
    return stage < kNarrowSpreadBelow ? 2 : 4;
}

// The difference of two equal draws favours levels near the table's: with a spread of 4, level 100
// gives 96 to 104, and 100 most often.
int rollLevel(int stage, int level, Chance& chance) {
    const int spread = spreadOf(stage);
    if (spread == 0) return std::clamp(level, 1, kTopVareshLevel);
    const int above = chance.below(spread + 1);
    const int below = chance.below(spread + 1);
    return std::clamp(level + above - below, 1, kTopVareshLevel);
}

}  // namespace

bool isDragonStage(int stage) {
    return stage % kVareshStagesPerMap == 0;
}

int rollVareshWaveSize(int largestWave, Chance& chance) {
    return chance.below(std::max(largestWave, 1)) + 1;
}

WaveMonster rollVareshMonster(int stage, int level, Chance& chance) {
    const int number = chance.between(1, kMonstersPerLand);
    return {.unitType = UnitType::VareshMonster, .number = number, .level = rollLevel(stage, level, chance)};
}

// A dragon is numbered by its map, so stage 40 sends dragon 2, and `level` goes unused.
WaveMonster rollVareshBoss(int stage, int level, Chance& chance) {
    if (isDragonStage(stage)) return {.unitType = UnitType::Dragon, .number = stage / kVareshStagesPerMap};
    return {.unitType = UnitType::VareshMonster, .number = chance.between(1, kMonstersPerLand), .level = level};
}

std::optional<int> nextVareshStage(int stage) {
    if (stage < 1 || stage >= kTopVareshStage) return std::nullopt;
    return stage + 1;
}

// Stage 0 would pass isDragonStage, so the range is checked first. Princesses count from 0: stage
// 20 frees princess 0.
std::optional<int> princessFreedAt(int stage) {
    if (stage < 1 || stage > kTopVareshStage || !isDragonStage(stage)) return std::nullopt;
    return stage / kVareshStagesPerMap - 1;
}

}  // namespace rules
