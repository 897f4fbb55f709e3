// The double of what time away has paid: at once with the gold ticket, or on a video's answer.
#pragma once

#include "game/player/families/time_away.h"

namespace offline {

/// Pays what the box showed once more, and says so.
void payDouble(const family::TimeAway::Paid& shown);

/// A video's answer for the double: pays the second half that a box held for it, once, and says so. A second answer
/// pays nothing more.
void payDoubleForVideo();

}  // namespace offline
