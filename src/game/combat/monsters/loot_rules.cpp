/*
 * Turns table cells into won or lost rolls and into counts, and maps stages and elements to the
 * materials they pay. Random draws come from the caller's Chance, and the rest is plain
 * arithmetic.
 */
#include "game/combat/monsters/loot_rules.h"

#include <cstdlib>

#include "game/core/chance.h"
#include "game/player/families/materials.h"

namespace rules {

bool wins(TableRow row, const Odds& odds, Chance& chance) {
    // The product is cut to a whole number: a cell of 25 with a share of 0.5 gives 12, so draws 0
    // to 11 of 100 win. A cell of 0 never wins.
    const auto threshold = static_cast<int>(static_cast<float>(row.integer(odds.column)) * odds.share);
    return chance.below(odds.outOf) < threshold;
}

int rollCount(int least, int bound, Chance& chance) {
    return bound > least ? least + chance.below(bound - least) : least;
}

int rollMaterialCount(int least, int bound, Chance& chance) {
    // With least 5 and bound 3 the span is 2, so the count is 5 or 6.
    return rollCount(least, least + std::abs(bound - least), chance);
}

float materialFactor(int difficulty) {
    // Difficulty 0 already gives 1.1, and 4 gives 1.5.
    return 1 + static_cast<float>(difficulty + 1) * 0.1f;
}

MaterialShare gemOf(int element) {
    // The elements count from 1.
    return {.kind = MaterialKind::FirstGem + element - 1, .delay = 1.5f};
}

std::vector<MaterialShare> oresOf(int stage) {
    if (stage <= 1200) return {{2, 1.5f}};
    if (stage <= 1600) return {{3, 1.5f}, {2, 2.5f}};
    if (stage <= 2000) return {{4, 1.5f, 0.5f}, {3, 2, 0.5f}, {2, 2.5f, 0.5f}};
    if (stage <= 2500) return {{5, 1, 0.5f}, {4, 1.5f, 0.5f}, {3, 2, 0.5f}, {2, 2.5f, 0.5f}};
    if (stage <= 3500) return {{6, 0.5f, 0.5f}, {5, 1, 0.5f}, {4, 1.5f, 0.5f}, {3, 2, 0.5f}, {2, 2.5f, 0.5f}};
    return {};
}

std::optional<MaterialShare> vareshOreOf(int stage) {
    constexpr float kAfterTheDust = 1.5f;
    // The first stage of each ore after copper.
    constexpr int kFirstStages[] = {241, 321, 401, 421, 441};
    constexpr int kCopperOre = 2;
    for (int finer = 0; finer < static_cast<int>(std::size(kFirstStages)); ++finer) {
        // Stage 300 is past 241 but below 321, so it pays kind 3.
        if (stage < kFirstStages[finer]) return MaterialShare{.kind = kCopperOre + finer, .delay = kAfterTheDust};
    }
    return std::nullopt;
}

}  // namespace rules
