// The columns of the tables that the player state reads.
#pragma once

/// A row for each hero level.
enum class LevelColumn {
    ExpNeeded = 2,
    ExpTotal,
    Hp,
    Mp,
    Weight,
    MinAttack,
    MaxAttack,
    Defence,
    Accuracy,
    Dodge,
    Magic,
    Penetration,
    CriticalChance,
    CriticalDamage,
    MagicDefence,
    OfflineExp = 19,
    OfflineGold,
};

/// The five upgrade tracks and "costume": a row for each level, a column for each entry.
enum class TrackColumn { Cost = 2, FirstEffect };
/// The resets or the hero level that open an entry of a track.
enum class TrackInfoColumn { Needed = 2 };

enum class CostumeInfoColumn { UnlockLevel = 9, SkeletonData = 11, SkeletonAtlas };
enum class PayCostumeInfoColumn { Price = 9, Bonus = 14 };

enum class PotionColumn { Effect = 3, Weight, EffectStep, Cost, CostGrowth, Seconds, EffectGrowth = 10 };

enum class SkillColumn {
    UnlockLevel = 3,
    StatCode,
    Effect,
    Cooltime,
    Option,
    Mp,
    EffectStep,
    OptionStep,
    MpGrowth,
    Cost,
    CostGrowth,
    EffectGrowth = 15,
};

enum class PetColumn {
    Kind = 2,
    Attack = 4,
    AttackGrowth,
    Cost,
    CostGrowth,
    Price,
    SkeletonData = 10,
    SkeletonAtlas,
    Bonus = 14,
    BonusStep
};

enum class InfinityResetColumn { SoulStones = 2 };
enum class InfinityUpgradeColumn { EffectStep = 3, Cost, CostGrowth };

/// "quest" and "quest_daily", which has no base.
enum class QuestColumn { Target = 3, Base, RewardKind, RewardAmount };
enum class AttendanceColumn { ShownAmount = 3, Icon, IconScale, GiftType, GiftValue };

enum class VareshBuildingColumn { Cost = 2, CostStep, Interval, Income, IncomeFactor };

/// "shop": row n holds both diamond pack n and gold pack n. The pass value is read from the first row only.
enum class ShopColumn { PassValue = 3, Gold = 6, GoldPrice, GoldGrowth, Diamonds = 10 };
enum class SecretShopColumn { Material = 3, Amount, Price, Discount };

/// "grocery".
enum class GroceryColumn { Price = 11, Icon };
/// "craft", which ends with the amounts of materials 1 to 22.
enum class RecipeColumn { Picture = 3, Stars, Diamonds = 6, FirstMaterial };

enum class DamageStepColumn { From = 2, Below };
/// "tower_reward" and "raid_reward": the first three repeat for each of the three bosses.
enum class DamageRewardColumn { Gems = 2, Mythril, Special, Dia = 11 };
