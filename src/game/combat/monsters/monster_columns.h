// The columns of the monster tables. A count is a range: its least value, then its bound in the next column.
#pragma once

inline constexpr int kMonstersPerLand = 30;

/// "monster_list": the kinds of one land after those of another.
enum class MonsterListColumn { Small = 4, Element };

/// "mon_infinity_spine_list": a row for each map.
enum class MonsterSkeletonColumn { Data = 2, Atlas, Landscape };

/// "monster_stat": a row for each level.
enum class MonsterColumn {
    FirstStat = 2,
    Gold = 14,
    Exp,
    ItemChance = 18,
    SoulStones,
    SoulStoneChance = 21,
    Diamonds,
    DiamondChance = 24,
    EnhanceRolls,
    EnhanceRollChance = 27,
    FirstResistance,
    Dust = 31,
    DustChance = 33,
    Ore,
    OreChance = 36,
};

/// "infinity_boss_stage" and the other boss tables: a row for each boss.
enum class BossColumn {
    SkeletonData = 3,
    SkeletonAtlas,
    Element,
    Level = 8,
    FirstStat,
    Gold = 21,
    Exp = 23,
    DiamondChance,
    Diamonds,
    ItemChance = 27,
    EnhanceRollChance = 30,
    EnhanceRolls,
    FirstResistance = 39,
    Dust = 42,
    DustChance = 44,
    Gems,
    GemChance = 47,
    MagicPenetration,
};

/// "boss_week" and "boss_guild", where they part from the stage bosses' layout: their first material is named.
enum class WeeklyBossColumn {
    FirstMaterial = 42,
    FirstMaterials,
    FirstMaterialChance = 45,
    SecondMaterials,
    SecondMaterialChance = 48,
    MagicPenetration,
};
