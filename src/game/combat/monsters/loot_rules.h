// The chances and counts of a kill's rewards.
#pragma once

#include <optional>
#include <vector>

#include "game/core/tables.h"

class Chance;

namespace rules {

inline constexpr int kPerCent = 100;
inline constexpr int kPerMille = 1000;
inline constexpr int kPerTenThousand = 10000;

/// A chance in a table: its column, the unit that it is written in, and the share of it that counts.
struct Odds {
    Column column;
    int outOf;
    float share = 1;
};

bool wins(TableRow row, const Odds& odds, Chance& chance);

/// From `least` up to, but not including, `bound`; `least`, without a draw, when the range is empty.
int rollCount(int least, int bound, Chance& chance);
/// The same, except that a bound below `least` still spans its distance.
int rollMaterialCount(int least, int bound, Chance& chance);
/// What the chosen difficulty of the endless stages makes of a material count.
float materialFactor(int difficulty);

/// A material that a won roll pays, and when its message shows.
struct MaterialShare {
    int kind;
    float delay;
    float stay = 1;
};

inline constexpr MaterialShare kDust{.kind = 1, .delay = 0.5f};
MaterialShare gemOf(int element);
/// Later stages add finer ores. There are none beyond the last stage.
std::vector<MaterialShare> oresOf(int stage);
/// The ore of a Varesh stage's boss, finer on the later maps; none beyond the last stage.
std::optional<MaterialShare> vareshOreOf(int stage);

}  // namespace rules
