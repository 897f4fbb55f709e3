/*
 * Turns the chosen difficulty into the monsters' multiplier, with 1 for any value outside the
 * accepted range.
 */
#include "game/player/families/battle_settings.h"

#include <iterator>

namespace family {

float BattleSettings::getInfinityDifficultyDest() const {
    // Indexed by a difficulty that starts at 0, so 1 gives 1.5 and 4 gives 5.
    constexpr float kMultipliers[] = {1, 1.5f, 2, 3, 5, 7, 10};
    const int difficulty = getInfinityDifficulty();
    return difficulty >= 0 && difficulty < std::ssize(kMultipliers) ? kMultipliers[difficulty] : 1;
}

float BattleSettings::getBossDifficultyDest() const {
    const int difficulty = getBossDifficulty();
    return difficulty >= 1 && difficulty <= kTopBossDifficulty ? static_cast<float>(difficulty) : 1;
}

}  // namespace family
