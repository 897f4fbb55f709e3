/*
 * Turns the refine values of sold items and stones into a kind of material and its amount.
 */
#include "game/items/sale_yields.h"

#include "game/core/chance.h"
#include "game/items/grocery.h"
#include "game/items/stone.h"

namespace rules {

MaterialYield refinedFromItems(double refineValue) {
    return {MaterialKind::RefineStone, 2 * refineValue};
}

std::optional<MaterialYield> shardsFromStone(const C_STONE& stone, Chance& chance) {
    constexpr std::array kShardOfGrade{10, 11, 12, 21, 22};
    if (stone.eGrade < 0 || stone.eGrade >= std::ssize(kShardOfGrade)) return std::nullopt;

    // A rough stone with a refine value under 3 gives 5 to 9 shards instead of that value.
    const bool meagre = stone.eGrade == STONE::kRough && stone.fRefineStoneValue < 3;
    return MaterialYield{kShardOfGrade[stone.eGrade], meagre ? 5 + chance.below(5) : stone.fRefineStoneValue};
}

}  // namespace rules
