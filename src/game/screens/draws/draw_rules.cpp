/*
 * Rolls stone grades from per-mille tables and derives item level ranges from the hero's level.
 * Both stone rolls walk a table through one helper and differ in what a miss means: a rough stone
 * for one, no stone for the other. The ranges all start from a quarter of the hero's level, and
 * nothing is kept between calls.
 */
#include "game/screens/draws/draw_rules.h"

#include <algorithm>
#include <span>

namespace rules {
namespace {

struct Odds {
    STONE::E_STONE_GRADE grade;
    int perMille;
};

constexpr Odds kStoneDraw[] = {{STONE::kRadiant, 20}, {STONE::kPolished, 40}, {STONE::kCut, 100}};
constexpr Odds kStoneDrawEvent[] = {{STONE::kRadiant, 30}, {STONE::kPolished, 60}, {STONE::kCut, 150}};
constexpr Odds kAmongStandardMaterials[] = {{STONE::kPolished, 5}, {STONE::kCut, 10}, {STONE::kRough, 40}};
constexpr Odds kAmongDiamondMaterials[] = {{STONE::kRough, 41}};

// Each entry takes its share off the draw until the rest goes negative. With kStoneDraw, 19 gives
// radiant, 20 to 59 polished, 60 to 159 cut, and 160 upward matches nothing.
std::optional<STONE::E_STONE_GRADE> roll(std::span<const Odds> table, Chance& chance) {
    int draw = chance.below(1000);
    for (const Odds& odds : table) {
        if ((draw -= odds.perMille) < 0) return odds.grade;
    }
    return std::nullopt;
}

}  // namespace

STONE::E_STONE_GRADE rollDrawnStoneGrade(bool duringEvent, Chance& chance) {
    return roll(duringEvent ? kStoneDrawEvent : kStoneDraw, chance).value_or(STONE::kRough);
}

std::optional<STONE::E_STONE_GRADE> rollStoneAmongMaterials(MaterialDraw draw, Chance& chance) {
    return draw == kDiamondMaterials ? roll(kAmongDiamondMaterials, chance) : roll(kAmongStandardMaterials, chance);
}

LevelRange materialDrawLevels(int heroLevel) {
    return {heroLevel / 4 - 1, heroLevel / 4 + 1};
}

// At hero level 200 the range 49 to 51 becomes 43 to 44, and at level 3 the range -1 to 1 becomes
// 1 to 1.
LevelRange diamondDrawLevels(int heroLevel) {
    const auto [low, high] = materialDrawLevels(heroLevel);
    return {std::clamp(low, 1, 43), std::min(high, 44)};
}

LevelRange diamondMaterialDrawLevels(int heroLevel) {
    const auto [low, high] = materialDrawLevels(heroLevel);
    return {std::clamp(low, 1, 42), std::min(high, 42)};
}

LevelRange randomDrawLevels(int heroLevel) {
    const auto [low, high] = materialDrawLevels(heroLevel);
    return {std::min(low, 42), high};
}

// Up to hero level 103 the low end stays at 25, and from 180 on at 45.
LevelRange groupDrawLevels(int heroLevel) {
    return {std::clamp(heroLevel / 4, 25, 45), ITEM::kMaxLevel};
}

}  // namespace rules
