// A battle that the closing of the game cut short, settled at the next opening as if its player had left it at that
// moment: what leaving it then would pay is paid, what it would report to the server is reported, its price stays
// paid unless leaving gives it back, and the player is told in one line.
#pragma once

#include "game/core/engine_names.h"

namespace cut_short {

/// From the hub, once, as the game opens.
void settle(Layer* hub);

}  // namespace cut_short
