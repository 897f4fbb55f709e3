// What a fallen early unit leaves: coins, diamonds and keys that scatter, fly to the top bar and are paid there.
#pragma once

#include <string>

#include "engine/scene/geometry.h"
#include "game/core/engine_names.h"

namespace engine {
class Layer;
}

namespace early {

/// A drop carries what it pays, so that it owes nothing to the unit that dropped it, which may be long gone.
struct Drop {
    enum class Kind { Gold, Dia, Key };
    enum Key { Silver, Gold, Red };

    Kind kind = Kind::Gold;
    /// Gold for a coin.
    double amount = 0;
    int key = Silver;
};

struct Flight {
    std::string picture;
    Vec2 from;
    /// The size at which it lands after its scatter.
    float scale = 0.75f;
    Vec2 to;
    float seconds = 0.7f;
    bool aliased = false;
};

/// Bounces the picture about where it fell, flies it to its place in the top bar and pays it there.
void scatter(Layer* layer, const Drop& drop, const Flight& flight);
void pay(const Drop& drop);

}  // namespace early
