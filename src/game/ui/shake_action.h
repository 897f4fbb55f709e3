// Shakes a node about its place, and leaves it where it was, also when stopped early or shaken twice at once.
#pragma once

#include "engine/actions/action.h"
#include "game/core/engine_names.h"

struct ShakeAction {
    /// The strengths are the greatest distances from the node's place, in points.
    static Action actionWithDuration(float seconds, float strengthX, float strengthY);
    static Action actionWithDuration(float seconds, float strength) {
        return actionWithDuration(seconds, strength, strength);
    }
};
