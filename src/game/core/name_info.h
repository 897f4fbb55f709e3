// The numbered things that the whole game shares. The numbers are those of the save file and the tables, and the
// enumerations are unscoped because they serve as indices all the time.
#pragma once

namespace NAMEINFO {

/// Also the column of the text groups.
enum E_LANGUAGE : int {
    kKorean = 1,
    kEnglish,
    kJapanese,
    kSimplifiedChinese,
    kTraditionalChinese,
    kSpanish,
    kGerman,
    kRussian,
    kFrench,
};

/// The entries of every upgrade track and of the costumes, named for the stat that each raises.
enum E_TRACK_ENTRY : int {
    kEntryHp,
    kEntryMp,
    kEntryMinAttack,
    kEntryMaxAttack,
    kEntryMagic,
    kEntryDefence,
    kEntryMagicDefence,
    kEntryAccuracy,
    kEntryDodge,
    kEntryCriticalChance,
    kEntryCriticalDamage,
    kEntryPenetration,
    kEntryWeight,
    kEntryHpPotion,
    kEntryMpPotion,
    kEntryAccuracyPotion,
    kEntryCriticalPotion,
    kEntryHpPercent,
    kEntryMpPercent,
    kEntryMaxAttackPercent,
    kEntryMinAttackPercent,
    kEntryMagicPercent,
};
inline constexpr int kTrackEntryCount = 22;

using E_ARTIFACT = E_TRACK_ENTRY;
using E_VARESH_MANAGE = E_TRACK_ENTRY;
using E_DEVIL_ARTI = E_TRACK_ENTRY;
using E_ANGEL_ARTI = E_TRACK_ENTRY;
using E_PRINCESS = E_TRACK_ENTRY;
using E_PRINCESS_TYPE = E_TRACK_ENTRY;
using E_PRINCESS_GET_TYPE = E_TRACK_ENTRY;
using E_COSTUME = E_TRACK_ENTRY;

enum E_POTION : int { kPotionHp, kPotionMp, kPotionAccuracy, kPotionCritical, kPotionSpeed, kPotionDamage };
inline constexpr int kPotionCount = 6;

/// The skills without a name here are strikes.
enum E_SKILL : int { kSkillHeal = 3, kSkillStun = 4, kSkillCopy = 6, kSkillDefenceBuff = 9, kSkillGreatStun = 10 };
inline constexpr int kSkillCount = 16;

inline constexpr int kPetCount = 21;

enum E_ELEMENT : int { kElementNone, kElementFire, kElementTree, kElementWater, kElementDark, kElementLight };

enum E_ITEM_STAT : int {
    kItemStatNone,
    kItemHp,
    kItemMp,
    kItemMinAttack,
    kItemMaxAttack,
    kItemDefence,
    kItemAccuracy,
    kItemDodge,
    kItemCriticalChance,
    kItemCriticalDamage,
    kItemMagic,
    kItemMagicDefence,
    kItemPenetration,
    kItemWeight,
    kItemInstantKill,
    kItemTreeAttack = 18,
    kItemWaterAttack,
    kItemFireAttack,
    kItemLightAttack,
    kItemDarkAttack,
};

enum E_STONE_BASIC_STAT : int {
    kStoneStatNone,
    kStoneHp,
    kStoneMp,
    kStoneMinAttack,
    kStoneMaxAttack,
    kStoneMagic,
    kStoneTreeAttack,
    kStoneWaterAttack,
    kStoneFireAttack,
    kStoneLightAttack,
    kStoneDarkAttack,
};

enum E_STONE_OPTION_STAT : int {
    kOptionNone,
    kOptionWeight,
    kOptionInstantKillResistance,
    kOptionAttackPercent,
    kOptionMagicPercent,
    kOptionStageSkip,
    kOptionInstantKill,
    kOptionGoldBonus,
    kOptionExpBonus,
    kOptionSoulStoneBonus,
    kOptionPetAttack,
    kOptionCriticalChanceResistance,
    kOptionCriticalDamageResistance,
    kOptionTreeAttack,
    kOptionWaterAttack,
    kOptionFireAttack,
    kOptionLightAttack,
    kOptionDarkAttack,
    kOptionCriticalDamage,
    kOptionSkillDamage,
    kOptionHpPotion,
    kOptionMpPotion,
    kOptionAccuracyPotion,
    kOptionCriticalPotion,
    kOptionAccuracy,
    kOptionDodge,
    kOptionDefence,
    kOptionPenetration,
    kOptionHpPercent,
    kOptionMpPercent,
};

/// The tutorial pages, each shown once.
enum E_POP_TYPE : int {
    kTutorialTerms = 0,
    kTutorialHub = 1,
    kTutorialHubAfterBattle = 2,
    kTutorialBattle = 6,
    kTutorialVaresh = 7,
    kTutorialCharacterSheet = 8,
    kTutorialPreparation = 9,
    kTutorialSkills = 10,
    kTutorialCostumes = 11,
    kTutorialPets = 12,
    kTutorialForge = 14,
    kTutorialArtifact = 15,
    kTutorialPrincess = 16,
    kTutorialShop = 17,  // 17 to 21, one page a tab
    kTutorialRanking = 22,
    kTutorialPost = 23,
    kTutorialQuest = 24,
    kTutorialBoss = 26,
    kTutorialBattleControls = 28,
    kTutorialRaid = 29,
    kTutorialStones = 30,
    kTutorialCrafting = 31,
};
inline constexpr int kTutorialPageCount = 32;

enum E_HELP_TYPE : int {
    kHelpHub,
    kHelpInfinity,
    kHelpBoss,
    kHelpVaresh,
    kHelpCompetition,
    kHelpCharacterSheet,
    kHelpForge,
    kHelpPreparation,
    kHelpGrowth,
    kHelpShop,
    kHelpPost,
    kHelpRanking,
    /// The quests' page, which the thanks points and the guild's first help button share.
    kHelpQuestsAndThanks,
    kHelpGuild,
    kHelpOptions,
};
inline constexpr int kHelpCategoryCount = 15;

}  // namespace NAMEINFO
