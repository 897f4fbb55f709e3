// The materials that a sale gives besides its gold.
#pragma once

#include <optional>

class C_STONE;
class Chance;

struct MaterialYield {
    int kind;
    double amount;
};

namespace rules {

/// For items of the top grade whose refine values add up to `refineValue`.
MaterialYield refinedFromItems(double refineValue);

/// Nothing for a grade that does not exist.
std::optional<MaterialYield> shardsFromStone(const C_STONE& stone, Chance& chance);

}  // namespace rules
