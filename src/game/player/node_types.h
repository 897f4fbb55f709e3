// The node classes that the player state points to without knowing them.
#pragma once

#include "engine/scene/weak.h"
#include "game/core/engine_names.h"

namespace engine {
class Layer;
class Node;
class Sprite;
struct Vec2;
}  // namespace engine

class C_Button;
