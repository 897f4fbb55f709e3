/*
 * Gives the endless stages' monsters and the summoned minions their stats, look and rewards, on a
 * base shared with the Varesh monsters. Three numbers steer it: a row of the monster list gives
 * size and element, the level gives stats and odds, and the monster's own number gives its picture
 * and its counts of soul stones and enhance rolls. Each class picks the list row and adds its
 * bonuses, then pays through Spoils.
 */
#include "game/combat/monsters/wave_monster.h"

#include <algorithm>

#include "engine/animation/skeleton.h"
#include "game/combat/monsters/item_drop.h"
#include "game/combat/monsters/monster_columns.h"
#include "game/core/chance.h"
#include "game/core/format.h"
#include "game/items/item_manager.h"
#include "game/player/data_manager.h"

namespace {

using rules::Odds;

constexpr rules::StatColumns kStatColumns{MonsterColumn::FirstStat, MonsterColumn::FirstResistance};
constexpr rules::DifficultyRise kDifficulty{.defence = 2,
                                            .magicDefence = 10,
                                            .penetration = 10,
                                            .accuracy = 10,
                                            .criticalResistance = 15,
                                            .criticalDamageResistance = 30,
                                            .instantKillResistance = 2,
                                            .hpShare = 0.2f,
                                            .attackShare = 0.2f};

constexpr Odds kItemOdds{MonsterColumn::ItemChance, rules::kPerTenThousand};
constexpr Odds kDiamondOdds{MonsterColumn::DiamondChance, rules::kPerMille};
constexpr Odds kEliteRollOdds{MonsterColumn::EnhanceRollChance, rules::kPerMille, 0.2f};
constexpr Odds kMinionRollOdds{MonsterColumn::EnhanceRollChance, rules::kPerMille};
constexpr Odds kSoulStoneOdds{MonsterColumn::SoulStoneChance, rules::kPerMille, 0.2f};
constexpr Odds kDustOdds{MonsterColumn::DustChance, rules::kPerTenThousand};
constexpr Odds kOreOdds{MonsterColumn::OreChance, rules::kPerTenThousand};
/// An elite of the endless stages drops twice the counts of its number.
constexpr float kEliteCounts = 2;

void countKill() {
    player().countDaily(DailyQuest::MonsterKill);
}

}  // namespace

// Grows in proportion to the difficulty: 1 gives 1.3 and 2 gives 2.6. A difficulty of 0 would give
// no experience.
float infinityExpFactor() {
    return player().getInfinityDifficultyDest() * 1.3f;
}

// Stats, rewards and items read this row, so they stop growing together: with 500 rows, level 520
// reads row 500. The limit is at the top end alone; a level below 1 is passed on unchanged.
TableRow LevelledMonster::tableRow() const {
    return {Table::MonsterStat, std::min(m_nLevel, rowCount(Table::MonsterStat))};
}

// Besides returning the stats it sets the monster's size flag and element, so rollStats must call
// it even where the stats are altered afterwards. `listRow` serves those two fields; the stats
// come from the level's row.
MonsterStats LevelledMonster::readKind(int listRow) {
    m_bSmall = cellInt(Table::MonsterList, listRow, MonsterListColumn::Small) != 0;
    m_nProp = cellInt(Table::MonsterList, listRow, MonsterListColumn::Element);
    MonsterStats stats = rules::readStats(tableRow(), kStatColumns);
    stats.gold = rules::varyGold(tableRow().real(MonsterColumn::Gold), chance());
    return stats;
}

void LevelledMonster::wearKind(const std::string& dataFile, const std::string& atlasFile) {
    wear(dataFile, atlasFile, m_bBoss ? 0.25f : 0.2f);
    // The skeleton holds the pictures of a whole land, and the number picks one: 7 shows "mon_07".
    // This comes after wear, since it changes the skeleton that the monster then has.
    m_pSkeleton->setAttachment("mon_01", formatText("mon_%02d", m_nNum));
}

/// These counts go by the monster's number, so they do not grow with its level.
void LevelledMonster::scatterByNumber(pickups::Kind kind, float times) const {
    // Any kind other than SoulStone takes the enhance rolls' column, so a third kind would need a
    // case of its own.
    const auto count = kind == pickups::Kind::SoulStone ? MonsterColumn::SoulStones : MonsterColumn::EnhanceRolls;
    Spoils(dropSite(), {Table::MonsterStat, m_nNum}).scatter(kind, count, times);
}

// The gold is raised by the reward upgrade first, then by the VIP and stone bonuses. Difficulty
// follows, and the elite's rise comes last, on top of stats that the difficulty has already
// strengthened.
MonsterStats C_MON_01::rollStats() {
    MonsterStats stats = readKind((player().getInfinityMapGroup() - 1) * kMonstersPerLand + m_nNum);
    const double upgrade = player().getInfinityUpgradeValue(InfinityUpgrade::MonsterReward);
    stats.gold = withGoldBonuses(stats.gold * (1 + kPercent * upgrade));
    rules::applyDifficulty(stats, kDifficulty, player().getInfinityDifficultyDest());
    if (m_bBoss) rules::makeElite(stats);
    return stats;
}

void C_MON_01::dress() {
    // The look goes by the map type, whereas rollStats finds its list row by the map group. They
    // are separate values, and one cannot stand in for the other.
    const TableRow map{Table::MonInfinitySpineList, player().getInfinityMapType()};
    wearKind(map.text(MonsterSkeletonColumn::Data), map.text(MonsterSkeletonColumn::Atlas));
}

// Counts towards the daily quest just for an instant kill dealt by a blow; one from another
// source, or an ordinary hit, is passed over.
void C_MON_01::onHit(const rules::Hit& hit, HitSource source) {
    if (hit.kind != rules::Hit::Kind::InstantKill || source != HitSource::Blow) return;
    player().countDaily(DailyQuest::InstantKill);
}

void C_MON_01::payRewards(const Spoils& spoils) {
    if (m_bBoss && spoils.wins(kDiamondOdds)) spoils.scatter(pickups::Kind::Diamond, MonsterColumn::Diamonds);
    // The elite's doubling multiplies the difficulty's factor: at difficulty 3 an elite pays 2 *
    // 3.9 = 7.8 times the table's experience, another monster 3.9 times.
    spoils.giveExperience(MonsterColumn::Exp, (m_bBoss ? 2 : 1) * infinityExpFactor());
    if (spoils.winsItem(kItemOdds)) createItem();
    if (m_bBoss) payEliteExtras(spoils);
    countKill();
}

void C_MON_01::payEliteExtras(const Spoils& spoils) const {
    if (spoils.wins(kEliteRollOdds)) createInhanceRoll(kEliteCounts);
    if (spoils.wins(kSoulStoneOdds)) createSoulStone(kEliteCounts);

    // The factor multiplies the amounts of dust and ore, not their odds, and the result is
    // truncated in giveMaterials.
    const float factor = rules::materialFactor(player().getInfinityDifficulty());
    if (spoils.wins(kDustOdds)) spoils.giveMaterials({rules::kDust}, MonsterColumn::Dust, factor);
    // A stage may have several ores: they share one win and one count, and with none there is no
    // roll.
    const auto ores = rules::oresOf(player().getStageInfinityNum());
    if (!ores.empty() && spoils.wins(kOreOdds)) spoils.giveMaterials(ores, MonsterColumn::Ore, factor);
}

void C_MON_01::createItem() const {
    // Passes the limited table row as the item's level, so a monster beyond the table's end still
    // asks for an item of the last row.
    dropItem(dropSite(), {.restY = 180},
             [this] { return itemManager().createItemInfinity(0, 0, tableRow().row, false); });
}

// The number is used as the list row directly, without a map's offset, so minions come from the
// first land's rows wherever they are summoned. Gold gets the player's bonuses but neither the
// reward upgrade nor a rise by difficulty.
MonsterStats C_MON_SUMMON::rollStats() {
    MonsterStats stats = readKind(m_nNum);
    stats.gold = withGoldBonuses(stats.gold);
    if (m_bBoss) rules::makeElite(stats);
    return stats;
}

void C_MON_SUMMON::dress() {
    wearKind(kMinionSkeleton, kMinionAtlas);
}

// Experience is paid at the table's plain value, without infinityExpFactor. The enhance roll is
// open to every minion, not just to a boss, and the kill counts for the daily quest as a wave
// monster's does.
void C_MON_SUMMON::payRewards(const Spoils& spoils) {
    spoils.giveExperience(MonsterColumn::Exp);
    if (spoils.winsItem(kItemOdds)) createItem();
    if (spoils.wins(kMinionRollOdds)) createInhanceRoll();
    countKill();
}

void C_MON_SUMMON::createItem() const {
    dropItem(dropSite(), {}, [this] { return itemManager().createItemVaresh(0, 0, tableRow().row, false); });
}
