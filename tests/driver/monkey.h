// Abuses the game with random input.
#pragma once

namespace driver {

class Game;

/// Random inputs on what is visible, with random waits between them. The game's seed and clock decide them all.
void unleashMonkey(Game& game, int inputs);

}  // namespace driver
