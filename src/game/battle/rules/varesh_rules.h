// The numbers of the campaign's stages: who comes in a wave, and where a clear leads.
#pragma once

#include <optional>

#include "game/battle/rules/infinity_rules.h"

class Chance;

namespace rules {

inline constexpr int kVareshWaves = 10;
inline constexpr int kTopVareshLevel = 3500;

/// "varesh_stage": a row for each stage.
enum class VareshStageColumn { Level = 2, LargestWave };

/// Every twentieth stage, the last of its map, ends with a dragon.
bool isDragonStage(int stage);

/// A wave of 1 to `largestWave` monsters. A table that names no size, or one below 1, gives waves of one.
int rollVareshWaveSize(int largestWave, Chance& chance);
/// One monster of a wave on `stage`, whose table level is `level`: the later maps spread the levels about it.
WaveMonster rollVareshMonster(int stage, int level, Chance& chance);
/// The boss of the stage: a dragon of its own, or one of the map's monsters at the table's level.
WaveMonster rollVareshBoss(int stage, int level, Chance& chance);

/// The stage that follows, if the campaign goes on after it.
std::optional<int> nextVareshStage(int stage);
/// The princess whom a clear of `stage` frees, 0 to 21, if any.
std::optional<int> princessFreedAt(int stage);

}  // namespace rules
