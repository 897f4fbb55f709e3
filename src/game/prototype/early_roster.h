// The prototype stage's own register of units, under the codes by which it asks for them. Those codes mean other
// classes in the live game's register, so the two never meet: each unit is filed with the live registry under the side
// that it fights on.
#pragma once

#include "game/combat/units/unit.h"

namespace early {

enum class Side { Player, Enemy };

namespace Code {
inline constexpr int Hero = 0;
inline constexpr int SecondHero = 1;
inline constexpr int Boss = 0;
inline constexpr int UpperWave = 2;
inline constexpr int Rescued = 3;
inline constexpr int Wave = 12;
}  // namespace Code

/// Null, with an error in the log, for a code that the scene has no class for.
C_UNIT* create(Side side, const UnitSetup& setup);

/// The five early unit classes, for whoever builds them by hand.
enum class Kind { Knight, KnightCopy, StageMonster, Princess, Hero };
/// A unit that is not set up yet.
C_UNIT* construct(Kind kind);

}  // namespace early
