/*
 * Gives the Varesh campaign's monsters their stats, look and rewards. The player's current map
 * type selects both the skeleton and the block of the monster list, while the monster's level
 * selects the row for stats and odds. Rewards go through Spoils, with further rolls for a boss.
 */
#include "game/combat/monsters/varesh_monster.h"

#include "game/combat/monsters/item_drop.h"
#include "game/combat/monsters/monster_columns.h"
#include "game/items/item_manager.h"
#include "game/player/data_manager.h"

namespace {

using rules::Odds;

constexpr AttackTiming kVareshTiming{.extraTenths = 11};

constexpr Odds kVareshItemOdds{MonsterColumn::ItemChance, rules::kPerTenThousand};
constexpr Odds kVareshDiamondOdds{MonsterColumn::DiamondChance, rules::kPerMille};
constexpr Odds kVareshRollOdds{MonsterColumn::EnhanceRollChance, rules::kPerMille};
constexpr Odds kVareshSoulStoneOdds{MonsterColumn::SoulStoneChance, rules::kPerMille};
constexpr Odds kVareshDustOdds{MonsterColumn::DustChance, rules::kPerTenThousand};
constexpr Odds kVareshOreOdds{MonsterColumn::OreChance, rules::kPerTenThousand};

/// A boss's kill is worth twice the experience of its level.
constexpr double kVareshBossExp = 2;

// The map type is asked for at each call, so the player's map must already be set when a monster
// is dressed or its stats are rolled.
TableRow mapRow() {
    return {Table::MonSpineList, player().getVareshMapType()};
}

}  // namespace

C_MON_VARESH::C_MON_VARESH() : LevelledMonster(hit_profiles::vareshMonster(), kVareshTiming) {
    // A stun that no skill times lasts a second.
    m_fStateDuration[STURN] = 1;
}

bool C_MON_VARESH::updateIdleState(float dt) {
    setRun(m_vHome);
    return C_UNIT::updateIdleState(dt);
}

// The list holds the maps one after another, with rows counted from 1. At thirty monsters to a
// map, number 4 of map 1 reads row 4 and number 4 of map 2 reads row 34. The gold bonuses go in
// before makeElite, which therefore works on the raised stats.
MonsterStats C_MON_VARESH::rollStats() {
    MonsterStats stats = readKind((player().getVareshMapType() - 1) * kMonstersPerLand + m_nNum);
    stats.gold = withGoldBonuses(stats.gold);
    if (m_bBoss) rules::makeElite(stats);
    return stats;
}

void C_MON_VARESH::dress() {
    wearKind(mapRow().text(MonsterSkeletonColumn::Data), mapRow().text(MonsterSkeletonColumn::Atlas));
}

void C_MON_VARESH::payRewards(const Spoils& spoils) {
    // The boss test stands first, so an ordinary monster makes no diamond roll at all.
    if (m_bBoss && spoils.wins(kVareshDiamondOdds)) spoils.scatter(pickups::Kind::Diamond, MonsterColumn::Diamonds);
    spoils.giveExperience(MonsterColumn::Exp, m_bBoss ? kVareshBossExp : 1);
    if (spoils.winsItem(kVareshItemOdds)) createItem();
    if (m_bBoss) payBossExtras(spoils);
}

// The rolls are independent of one another, so one kill may pay several of these extras or none.
void C_MON_VARESH::payBossExtras(const Spoils& spoils) const {
    if (spoils.wins(kVareshRollOdds)) createInhanceRoll();
    if (spoils.wins(kVareshSoulStoneOdds)) createSoulStone();
    if (spoils.wins(kVareshDustOdds)) spoils.giveMaterials({rules::kDust}, MonsterColumn::Dust);
    // Not every stage need have an ore; without one the roll is skipped as well.
    const auto ore = rules::vareshOreOf(player().getSelectVareshStageNum());
    if (ore && spoils.wins(kVareshOreOdds)) spoils.giveMaterials({*ore}, MonsterColumn::Ore);
}

void C_MON_VARESH::createItem() const {
    dropItem(dropSite(), {.heardWithoutRoom = true},
             [this] { return itemManager().createItemVaresh(0, 0, m_nLevel, false); });
}
