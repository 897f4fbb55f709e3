/*
 * Sets up the endless road's boss and pays for its fall. The constant record tells BossMonster
 * which table and columns to read, while payRewards replaces the usual payment with a separate
 * roll for each kind of loot. Experience alone is paid without a roll.
 */
#include "game/combat/monsters/infinity_boss.h"

#include "game/combat/monsters/monster_columns.h"
#include "game/combat/monsters/wave_monster.h"
#include "game/items/item_manager.h"
#include "game/player/data_manager.h"

namespace {

using rules::Odds;

// Each rise is multiplied by the difficulty in rules::applyDifficulty: at 3, magic defence gains
// 30 and instant-kill resistance 2.4. At 1 or less nothing is added.
constexpr rules::DifficultyRise kBossDifficulty{.magicDefence = 10,
                                                .penetration = 10,
                                                .accuracy = 10,
                                                .criticalResistance = 20,
                                                .criticalDamageResistance = 40,
                                                .instantKillResistance = 0.8f,
                                                .hpShare = 0.1f};

// The units must match how each column is written. A quarter is 25 in a per-cent column, 250 per
// mille and 2500 per ten thousand.
constexpr Odds kBossDiamondOdds{BossColumn::DiamondChance, rules::kPerCent};
constexpr Odds kBossItemOdds{BossColumn::ItemChance, rules::kPerCent};
constexpr Odds kBossRollOdds{BossColumn::EnhanceRollChance, rules::kPerMille};
constexpr Odds kBossDustOdds{BossColumn::DustChance, rules::kPerTenThousand};
constexpr Odds kBossGemOdds{BossColumn::GemChance, rules::kPerTenThousand};

const BossKind kInfinityBoss{.table = Table::InfinityBossStage,
                             .magicPenetration = BossColumn::MagicPenetration,
                             .difficulty = kBossDifficulty,
                             .materials = {},
                             .item = &C_ITEM_MGR::createInfinityStageBossItem,
                             .itemHeardWithoutRoom = false};

}  // namespace

C_MON_INFINITY_BOSS::C_MON_INFINITY_BOSS() : BossMonster(kInfinityBoss, hit_profiles::infinityBoss()) {}

float C_MON_INFINITY_BOSS::difficulty() const {
    return player().getInfinityDifficultyDest();
}

void C_MON_INFINITY_BOSS::payRewards(const Spoils& spoils) {
    if (spoils.wins(kBossDiamondOdds)) spoils.scatter(pickups::Kind::Diamond, BossColumn::Diamonds);
    spoils.giveExperience(BossColumn::Exp, infinityExpFactor());
    if (spoils.winsItem(kBossItemOdds)) createItem();
    if (spoils.wins(kBossRollOdds)) createInhanceRoll();

    // Only the dust is scaled by this factor; the gems are paid as their row counts them, in the
    // boss's own element.
    const float factor = rules::materialFactor(player().getInfinityDifficulty());
    if (spoils.wins(kBossDustOdds)) spoils.giveMaterials({rules::kDust}, BossColumn::Dust, factor);
    if (spoils.wins(kBossGemOdds)) spoils.giveMaterials({rules::gemOf(m_nProp)}, BossColumn::Gems);
}

void C_MON_INFINITY_BOSS::createInhanceRoll() const {
    // The chance is checked by the caller, so calling this directly scatters rolls every time.
    Spoils(dropSite(), tableRow()).scatter(pickups::Kind::EnhanceRoll, BossColumn::EnhanceRolls);
}
