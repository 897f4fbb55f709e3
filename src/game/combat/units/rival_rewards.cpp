// What a rival's fall pays: one of the opponent's worn items in the one-to-one duel, the floor's spoils in the tower.
#include "engine/render/sprite.h"
#include "game/combat/monsters/item_drop.h"
#include "game/combat/monsters/spoils.h"
#include "game/combat/units/rival.h"
#include "game/core/chance.h"
#include "game/core/text.h"
#include "game/items/item.h"
#include "game/items/item_manager.h"
#include "game/items/item_parts.h"
#include "game/player/data_manager.h"

namespace {

enum TowerSpoilsColumn : int {
    LeastGold = 41,
    MostGold,
    Experience,
    DiamondChance,
    LeastDiamonds,
    EnhanceRollChance = 47,
    LeastEnhanceRolls,
};

constexpr int kGoldCoinsLeast = 5;
constexpr int kGoldCoinsSpread = 6;

}  // namespace

double Rival::drawTowerGold(int floor) {
    const TableRow row{Table::TowerHero, floor};
    const double least = row.real(LeastGold);
    // Whole steps from the least up to the most; the least itself when they are less than one apart.
    const double span = std::trunc(row.real(MostGold) - least);
    const double gold = span >= 1 ? least + std::fmod(chance().next(), span) : least;
    return withGoldBonuses(gold);
}

void Rival::dropOpponentsItem() {
    ::dropOpponentsItem({.layer = m_pBgLayer, .x = bodyPosition().x, .elite = true});
}

void Rival::payTowerSpoils() {
    const TableRow row{Table::TowerHero, floor()};
    const DropSite site{.layer = m_pBgLayer, .x = bodyPosition().x, .elite = true};
    const Spoils spoils{site, row};
    const int coins = kGoldCoinsLeast + chance().below(kGoldCoinsSpread);
    // Each flight carries its share, so the guardian may be gone by the time it lands.
    pickups::launch(site, pickups::Kind::Coin, coins, m_gold / coins);
    if (spoils.wins({DiamondChance, rules::kPerCent})) spoils.scatter(pickups::Kind::Diamond, LeastDiamonds);
    spoils.giveExperience(Experience);
    if (spoils.wins({EnhanceRollChance, rules::kPerMille}))
        spoils.scatter(pickups::Kind::EnhanceRoll, LeastEnhanceRolls);
}
