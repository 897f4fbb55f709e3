// The game tables and text groups of the pack.
#pragma once

#include <array>
#include <string_view>

// clang-format off
/// The tables under data/game_data/, in the order of kTableNames.
enum class Table {
    // An enumerator's position is its only link to its name, so a table added, moved or removed
    // here needs the same change at the same place in `kTableNames`. Two entries swapped in one
    // list alone would still compile, and each of the two tables would then go by the other's
    // name.
    Armor, ArtifactInfo, Artifact, Attendance, Belt, Boots, BossItemGradeProb, BossStageBackup, BossStage,
    CostumeInfo, Costume, Craft, Dragon, DragonBackup, Earring, Gacha, Glove, GroceryGachaDia, GroceryGacha,
    Grocery, Helmet, HelpText, InfinityBossStage, InfinityReset, InfinityStageUpgrade, ItemComposeDia,
    ItemComposeGradeProb, ItemComposeProb, ItemGradeProb, ItemGroupGacha, ItemLevelGroupGachaProb, ItemOptionValue,
    ItemProb, ItemUpgradeValue, VareshMap, VareshStage, Varesh, Level, ManageInfo, Manage, MonInfinitySpineList,
    MonSpineList, MonsterList, MonsterStat, Necklaces, OfflineReward, Package, PayCostumeInfo, Pet, Potion,
    PrincessGetText, PrincessText, Princess, PvpItemGradeProb, PvpItemLevelProb, Pvp, QuestDaily, Quest,
    RaidDamageStep, RaidList, RaidReward, Ring, SecretShop, Shield, ShinPad, Shop, ShoulderPad, Skill, StoneBasic,
    StoneOption, StoneResetPrice, Stone, ThanksPoint, TowerBoss, TowerDamageStep, TowerDragon, TowerReward,
    // `BossGuild` has to remain the last enumerator, because the assertion below takes its value,
    // 86, plus one as the number of tables. A table appended after it must take its place in that
    // assertion. `Weapon` goes with "wepon": the lookup never compares spellings, so the string is
    // free to differ from the enumerator.
    TowerHero, Tutorial, Unlock, Weapon, DevilArti, DevilArtiInfo, AngelArti, AngelArtiInfo, BossWeek, BossGuild,
};

// The size is written out, so it has to grow with the list. One name too many does not compile,
// but one too few does: the array fills its end with empty names, and the assertion, which looks
// at the size alone, still holds.
inline constexpr std::array<std::string_view, 87> kTableNames{
    "armor", "artifact_info", "artifact", "attendance", "belt", "boots", "boss_item_grade_prob",
    "boss_stage_backup", "boss_stage", "costume_info", "costume", "craft", "dragon", "dragon_backup", "earring",
    "gacha", "glove", "grocery_gacha_dia", "grocery_gacha", "grocery", "helmet", "help_text", "infinity_boss_stage",
    "infinity_reset", "infinity_stage_upgrade", "item_compose_dia", "item_compose_grade_prob", "item_compose_prob",
    "item_grade_prob", "item_group_gacha", "item_level_group_gacha_prob", "item_option_value", "item_prob",
    "item_upgrade_value", "varesh_map", "varesh_stage", "varesh", "level", "manage_info", "manage",
    "mon_infinity_spine_list", "mon_spine_list", "monster_list", "monster_stat", "necklaces", "offline_reward",
    "package", "pay_costume_info", "pet", "potion", "princess_get_text", "princess_text", "princess",
    "pvp_item_grade_prob", "pvp_item_level_prob", "pvp", "quest_daily", "quest", "raid_damage_step", "raid_list",
    "raid_reward", "ring", "secret_shop", "shield", "shin_pad", "shop", "shoulder_pad", "skill", "stone_basic",
    "stone_option", "stone_reset_price", "stone", "thanks_point", "tower_boss", "tower_damage_step", "tower_dragon",
    "tower_reward", "tower_hero", "tutorial", "unlock", "wepon", "devil_arti", "devil_arti_info", "angel_arti",
    "angel_arti_info", "boss_week", "boss_guild",
};

/// The groups under data/game_text/.
inline constexpr std::array<std::string_view, 90> kTextGroupNames{
    "armor", "attendance", "battle", "belt", "boots", "boss_special_text", "boss_stage", "boss_text", "craft",
    "dragon_text", "earring", "episode", "etc", "glove", "grocery_desc_01", "grocery_desc_02", "grocery", "helmet",
    "help_category", "help_text_desc", "help_text_title", "infinity_stage", "intro", "varesh_scenario",
    "varesh_stage", "main", "necklaces", "npc_name", "option", "pop_artifact", "pop_boss", "pop_competition",
    "pop_costume", "pop_equipment", "pop_forge", "pop_gacha_ani", "pop_gacha", "pop_help", "pop_item",
    "pop_varesh_info", "pop_varesh", "pop_manage", "pop_mirror_reward", "pop_option", "pop_package",
    "pop_pay_costume", "pop_pet", "pop_post", "pop_potion", "pop_princess", "pop_pvp_infinity_reward", "pop_pvp",
    "pop_quest_daily", "pop_quest", "pop_raid_reward", "pop_raid", "pop_ranking", "pop_recommend", "pop_roulette",
    "pop_secret_shop", "pop_sell_item", "pop_shop", "pop_skill", "pop_thanks", "pop_ticket", "pop_tower_reward",
    "pop_upgrade_ani", "princess_text_01", "princess_text_02", "raid_text", "ring", "robby", "secret_shop_text",
    "shield", "shin_pad", "shop", "shoulder_pad", "stone_basic", "stone_option", "stone", "tip_text", "tutorial",
    "wepon", "pop_devil", "pop_angel", "pop_week", "pop_guild", "pop_guild_boss",
    "stage", "princess",
};
// clang-format on

static_assert(static_cast<std::size_t>(Table::BossGuild) + 1 == kTableNames.size());

// Looks the name up by position: `Table::Belt` is 4 and gives "belt". The index is not checked, so
// `table` must be one of the enumerators and not a number cast from elsewhere. The view points to
// a string literal, so it stays valid for the whole run, and the call can also be used in constant
// expressions.
constexpr std::string_view tableName(Table table) {
    return kTableNames[static_cast<std::size_t>(table)];
}
