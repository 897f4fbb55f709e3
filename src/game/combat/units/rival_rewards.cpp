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

constexpr TextId kInventoryFull{"battle", 1};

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

/// The chance, in percent, that the item's level or grade lets it drop.
constexpr Column kDropChance{2};

bool hasLook(const C_ITEM& item) {
    const ItemPart* part = findPart(item.eType);
    return part && item.nNum >= 1 && item.nNum <= rowCount(part->table);
}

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
    if (itemManager().getItemCountMax() >= player().getInventoryMax()) {
        const Vec2 position{m_pBgLayer->getContentSize().width / 2 - 65, 182};
        player().setSimplePopup(player().getUILayer(), position, 120, 20, text(kInventoryFull), 1, 6, 0);
        return;
    }
    const int record = itemManager().getBlankItemNum();
    if (record < 1 || record > player().getInventoryMax()) return;
    C_ITEM* item = itemManager().getPvpItemDrop();
    if (!item) return;
    if (!rules::wins({Table::PvpItemLevelProb, item->nLv}, {kDropChance, rules::kPerCent}, chance())) return;
    if (!rules::wins({Table::PvpItemGradeProb, item->eGrade + 1}, {kDropChance, rules::kPerCent}, chance())) return;
    // An item whose look the tables do not know could not be shown in the bag either.
    if (!hasLook(*item)) return;

    const DropSite site{.layer = m_pBgLayer, .x = bodyPosition().x, .elite = true};
    dropItem(site, {.clinks = false}, [item] {
        item->isNew = true;
        item->isEquipment = false;
        item->isSale = true;
        item->saveItem(true);
        return item;
    });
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
