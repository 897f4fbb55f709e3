/*
 * Recomputes all the hero's stats from their sources, then the attack power from those stats.
 * initStateAll leaves the best power alone, while setStateAll first offers it the outgoing power.
 */
#include "game/player/families/hero_stats.h"

#include "game/player/player_links.h"

namespace family {

void HeroStats::initStateAll(bool reload) {
    if (reload) {
        service<PlayerGearLink>().reloadItems();
        service<PlayerGearLink>().reloadStones();
    }
    computeAll();
    initAttackPower();
}

void HeroStats::setStateAll(bool rereadItems) {
    if (rereadItems) service<PlayerGearLink>().reloadItems();
    computeAll();
    setAttackPower();
}

// Leaves attackPower_ at the power of the old stats, which setAttackPower still needs.
void HeroStats::computeAll() {
    stats_ = sumHeroStats(sources_);
}

double HeroStats::getPropertyDamage(int element) const {
    switch (element) {
        case NAMEINFO::kElementFire: return getATK_FIRE();
        case NAMEINFO::kElementTree: return getATK_TREE();
        case NAMEINFO::kElementWater: return getATK_WATER();
        case NAMEINFO::kElementDark: return getATK_DARK();
        case NAMEINFO::kElementLight: return getATK_LIGHT();
        default: return 0;
    }
}

// With 100 held, a best of 90 and 120 coming, the best becomes 100; the 120 is compared at the
// next call.
void HeroStats::setAttackPower() {
    if (bestAttackPower_.get() < attackPower_) bestAttackPower_.set(attackPower_);
    initAttackPower();
}

}  // namespace family
