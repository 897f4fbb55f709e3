// What the player's input looks like to a node.
#pragma once

#include "engine/scene/geometry.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// The one finger (or the mouse), in world points.
struct Touch {
    Vec2 delta() const { return location - previous; }

    Vec2 location;
    Vec2 previous;
    Vec2 start;
};

enum class Key { Back };

/// Keys that only a text field understands.
enum class EditKey { Backspace, Return, Paste };

/// The device's tilt, -1 to 1 on each axis.
struct Acceleration {
    float x = 0;
    float y = 0;
};

}  // namespace engine
