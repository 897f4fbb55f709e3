// The opening of a duel: both fighters' names and strength slide in towards the middle of a darkened screen, the "VS"
// drops onto them, and after three seconds all of it is gone.
#pragma once

#include <optional>
#include <string>

#include "game/core/engine_names.h"

namespace versus {

struct Fighter {
    std::string name;
    int level = 0;
    /// Only the 1:1 duel shows them.
    std::optional<int> rankPoints;
    double combatPower = 0;
};

/// How long the opening's words stand.
inline constexpr float kOverlaySeconds = 3;

/// The player on the left, the rival on the right.
void setStart(Node* scene, const Fighter& player, const Fighter& rival);

/// "ATK_Power:%d" of the power truncated toward zero, which may be far beyond 32 bits.
std::string powerLine(double combatPower);

}  // namespace versus
