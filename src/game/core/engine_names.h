// Lets the game, which lives in the global namespace, use the engine's names unqualified.
#pragma once

namespace engine {}
using namespace engine;
