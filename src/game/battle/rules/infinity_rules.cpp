/*
 * Rolls the monsters of a wave around the stage's number and works out how far a clear leads, with
 * all randomness drawn from the caller's generator.
 */
#include "game/battle/rules/infinity_rules.h"

#include <algorithm>

#include "game/combat/monsters/monster_columns.h"
#include "game/combat/rules/unit_types.h"
#include "game/core/chance.h"
#include "game/player/families/infinity_stages.h"

namespace rules {
namespace {

int rollLevel(int stage, Chance& chance) {
    if (stage < 10) return stage;
    // The difference of two draws favours the middle: stage 50 gives levels 48 to 52, with 50 the
    // likeliest.
    const int spread = stage < 100 ? 3 : 5;
    const int above = chance.below(spread);
    const int below = chance.below(spread);
    return std::clamp(stage + above - below, 1, kTopInfinityStage);
}

}  // namespace

WaveMonster rollWaveMonster(int stage, Chance& chance) {
    return {.unitType = UnitType::Monster,
            .number = chance.between(1, kMonstersPerLand),
            .level = rollLevel(stage, chance)};
}

WaveMonster rollBossWaveMonster(int stage, Chance& chance) {
    if (isBossStage(stage)) return {.unitType = UnitType::InfinityBoss, .number = stage / kStagesPerMap};
    return {
        .unitType = UnitType::Monster, .number = chance.between(1, kMonstersPerLand), .level = stage + chance.below(5)};
}

// With 3 skip points, clearing 50 leads 4 stages on to 54, while clearing 97 would reach 101, one
// past the boss, so it moves 3 to stage 100. Clearing the top stage goes back 99, to its map's
// first.
int stageAdvance(int clearedStage, int skipPoints) {
    if (clearedStage >= kTopInfinityStage) return clearedStage == kTopInfinityStage ? 1 - kStagesPerMap : 0;
    if (isBossStage(clearedStage + 1)) return 1;
    const int pastBoss = (clearedStage + 1 + skipPoints) % kStagesPerMap;
    return pastBoss > skipPoints ? skipPoints + 1 : skipPoints + 1 - pastBoss;
}

}  // namespace rules
