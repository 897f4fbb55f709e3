/*
 * Describes the stage, weekly and guild bosses as BossKind records, which BossMonster reads to
 * choose tables, figure, temper and rewards. The weekly and guild kinds grow from one hero-like
 * record, so a change to it reaches both, while the stage kind stands apart. Members that a record
 * leaves out keep the defaults of BossKind.
 */
#include "game/combat/monsters/bosses.h"

#include "game/combat/monsters/monster_columns.h"
#include "game/items/item_manager.h"
#include "game/player/families/materials.h"

namespace boss_kinds {
namespace {

using enum MaterialDrop::Kind;
using Week = WeeklyBossColumn;

constexpr float kFirstMaterialDelay = 0.5f;
constexpr float kSecondMaterialDelay = 1.5f;

constexpr rules::DifficultyRise kStageDifficulty{.magicDefence = 10,
                                                 .penetration = 50,
                                                 .accuracy = 50,
                                                 .criticalResistance = 20,
                                                 .criticalDamageResistance = 40,
                                                 .instantKillResistance = 0.8f,
                                                 .magicPenetration = 10,
                                                 .hpTimes = 3};

/// Both defences rise by the same amount, each from itself.
constexpr SpecialSkillRise kEvenRise{.magicDefenceFollowsDefence = false};

// The second value is a column, not a material: the boss's row names the kind there, and
// materialKind looks it up.
constexpr MaterialDrop kWeeklyFirst{NamedInRow, static_cast<int>(Week::FirstMaterial), Week::FirstMaterials,
                                    Week::FirstMaterialChance, kFirstMaterialDelay};

constexpr BossKind kHeroLike{
    .table = Table::BossWeek,
    .magicPenetration = Week::MagicPenetration,
    .look = BossKind::Look::Hero,
    .temper = BossKind::Temper::Restless,
    .timing = {.extraTenths = 0, .blowLandsAfter = 0.5f, .swingSoundAfter = 0.4f},
    .rise = kEvenRise,
    .materials = {kWeeklyFirst,
                  {ElementGem, 0, Week::SecondMaterials, Week::SecondMaterialChance, kSecondMaterialDelay}},
    .item = &C_ITEM_MGR::createBossWeekItem};

// Works on a copy, so the weekly boss keeps its own table and its gem.
BossKind guild() {
    BossKind kind = kHeroLike;
    kind.table = Table::BossGuild;
    // Mythril replaces the element's gem, but the count and chance still come from the weekly
    // columns, so the guild table must keep them in the same places.
    kind.materials[1] = {Fixed, MaterialKind::Mythril, Week::SecondMaterials, Week::SecondMaterialChance,
                         kSecondMaterialDelay};
    return kind;
}

}  // namespace

// Look and temper stay at their defaults, a left-facing monster that rests between decisions. This
// is the one kind with a difficulty, which raises its stats and its rewards.
const BossKind kStage{
    .table = Table::BossStage,
    .magicPenetration = BossColumn::MagicPenetration,
    .timing = {.extraTenths = 9, .blowLandsAfter = 0.5f},
    .difficulty = kStageDifficulty,
    .rise = kEvenRise,
    .materials = {MaterialDrop{Fixed, MaterialKind::ManaDust, BossColumn::Dust, BossColumn::DustChance,
                               kFirstMaterialDelay},
                  MaterialDrop{ElementGem, 0, BossColumn::Gems, BossColumn::GemChance, kSecondMaterialDelay}},
    .item = &C_ITEM_MGR::createBossStageItem};

const BossKind kWeekly = kHeroLike;

const BossKind kGuild = guild();

}  // namespace boss_kinds
