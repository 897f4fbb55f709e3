// What a raid's end pays, by the band of its damage: diamonds, a gem of a kind drawn anew, mythril and the raid's own
// material, each told by a toast, and the quests that count raids. A raid pays at its end, or at the next opening of a
// game that was closed during it.
#pragma once

#include "game/core/engine_names.h"

namespace raid_reward {

/// For the chosen raid and the raid damage held, with the toasts on `layer`. Kept for the video's bonus.
void pay(Layer* layer);

}  // namespace raid_reward
