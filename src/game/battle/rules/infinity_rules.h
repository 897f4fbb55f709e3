// The numbers of the endless stages: who comes in a wave, and where a clear leads.
#pragma once

class Chance;

namespace rules {

inline constexpr int kWavesBeforeBoss = 10;
inline constexpr int kStagesPerMap = 100;

/// The last stage of a map ends with a real boss, every other one with an elite monster.
constexpr bool isBossStage(int stage) {
    return stage % kStagesPerMap == 0;
}

struct WaveMonster {
    int unitType = 0;
    int number = 0;
    int level = 0;
};

WaveMonster rollWaveMonster(int stage, Chance& chance);
WaveMonster rollBossWaveMonster(int stage, Chance& chance);

/// How many stages a clear moves on. Skipping never passes a boss; the last map repeats for ever.
int stageAdvance(int clearedStage, int skipPoints);

}  // namespace rules
