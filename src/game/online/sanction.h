// The sanctions that stop play, the account closed or its play blocked for a time, as every request hears them.
#pragma once

#include <optional>
#include <string_view>

#include "game/core/engine_names.h"

namespace engine {
class Layer;
}

namespace online {

struct PlayStop {
    /// For good; otherwise play is blocked for `seconds` yet.
    bool closed = false;
    int seconds = 0;
};

/// The sanction that a reply tells, if it stops play: the progress upload's, which the server answers to every other
/// request of such an account as well.
std::optional<PlayStop> playStopBy(std::string_view reply);

/// Whether the server has said so. The player then hears of no other failure: the notice says why.
bool playIsStopped();

/// Tells the player so and stops play: the notice that nothing dismisses, whose one button ends the game, on `layer`,
/// or on the screen in front when there is none.
void tellPlayStopped(const PlayStop& stop, Layer* layer = nullptr);

}  // namespace online
