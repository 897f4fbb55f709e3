// The rule that skills and pets share: three of each go into battle.
#pragma once

#include <functional>

#include "game/ui/sound_manager.h"

enum class Pick { Taken, LeftOut, NoRoom };

/// What a tap on one of `count` candidates does. It plays the sound that goes with it.
inline Pick pickForBattle(int tapped, int count, const std::function<bool(int)>& isTaken) {
    constexpr int kPlaces = 3;
    if (isTaken(tapped)) return Pick::LeftOut;
    int taken = 0;
    for (int each = 0; each < count; ++each) taken += isTaken(each);
    playSound(taken < kPlaces ? "sounds/input.mp3" : "sounds/miracle.mp3");
    return taken < kPlaces ? Pick::Taken : Pick::NoRoom;
}
