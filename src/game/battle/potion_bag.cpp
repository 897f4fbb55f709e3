/*
 * Fills a bag with a count and an effect value per potion kind, from the player's data, another
 * player's sheet or a row of the tower table, and then answers from that copy alone. The automatic
 * mode first asks whether a kind is called for and then drinks it; the first question ignores the
 * stock, the second checks it. The player's own effect values come from a different lookup than
 * those of the other two sources.
 */
#include "game/battle/potion_bag.h"

#include <algorithm>

#include "game/combat/units/hero_sheet.h"
#include "game/combat/units/unit.h"
#include "game/core/tables.h"
#include "game/player/data_manager.h"

namespace {

/// The automatic mode drinks only what would leave the gauge below this share.
constexpr double kRefillShare = 0.8f;

/// "tower_hero": a floor's potion level, then the counts of each kind.
enum class TowerPotionColumn { Level = 4, FirstCount };

}  // namespace

PotionBag PotionBag::ofPlayer() {
    PotionBag bag({}, {});
    for (int kind = 0; kind < NAMEINFO::kPotionCount; ++kind) {
        bag.m_nPotionCount[kind] = player().getPotionEa(kind);
        bag.m_dPotionValue[kind] = player().getPotionEffectValue(kind);
    }
    return bag;
}

PotionBag PotionBag::ofSheet(const Snapshot& sheet) {
    PotionBag bag({}, {});
    for (int kind = 0; kind < NAMEINFO::kPotionCount; ++kind) {
        bag.m_nPotionCount[kind] = sheet.potions[kind].count;
        bag.m_dPotionValue[kind] = family::Potions::getPvpPotionEffectValue(kind, sheet.potions[kind].level);
    }
    return bag;
}

PotionBag PotionBag::ofTowerFloor(int floor) {
    using enum TowerPotionColumn;
    const TableRow row{Table::TowerHero, floor};
    PotionBag bag({}, {});
    for (int kind = 0; kind < NAMEINFO::kPotionCount; ++kind) {
        // The counts start at column 5, right after the level in column 4, and follow the order of
        // the potion kinds: kind 2 is read from column 7. All kinds share the one level.
        bag.m_nPotionCount[kind] = row.integer(Column(FirstCount) + kind);
        bag.m_dPotionValue[kind] = family::Potions::getPvpPotionEffectValue(kind, row.integer(Level));
    }
    return bag;
}

bool PotionBag::isEmpty() const {
    return std::ranges::all_of(m_nPotionCount, [](int left) { return left < 1; });
}

bool PotionBag::isCalledFor(int kind, const C_UNIT& hero) const {
    switch (kind) {
        // With 1000 at most and a potion worth 300, the limit is 1000 * 0.8 - 300 = 500: at 499 it
        // is called for, at 500 not yet. A stronger potion therefore waits for a lower gauge.
        case NAMEINFO::kPotionHp: return hero.getHp() < hero.getMaxHp() * kRefillShare - m_dPotionValue[kind];
        case NAMEINFO::kPotionMp: return hero.getMp() < hero.getMaxMp() * kRefillShare - m_dPotionValue[kind];
        default: return !PotionBuff::of(kind, hero).running;
    }
}

bool PotionBag::drink(int kind, C_UNIT& hero) {
    if (count(kind) < 1) return false;
    --m_nPotionCount[kind];
    hero.setPotion(kind);
    return true;
}

PotionBuff PotionBuff::of(int kind, const C_UNIT& hero) {
    switch (kind) {
        case NAMEINFO::kPotionAccuracy: return {hero.isAccUp(), hero.getAccUpCoolTime()};
        case NAMEINFO::kPotionCritical: return {hero.isCrtUp(), hero.getCrtUpCoolTime()};
        case NAMEINFO::kPotionSpeed: return {hero.isSpeedUp(), hero.getSpeedUpCoolTime()};
        // Every kind not named above ends here, the restoring ones too, so callers must sort those
        // out first, as isCalledFor does.
        default: return {hero.isPowerUp(), hero.getPowerUpCoolTime()};
    }
}
