// The kinds of equipment and stones. The numbers are those of the save file.
#pragma once

namespace ITEM {

enum E_ITEM_TYPE : int {
    kWeapon,
    kHelmet,
    kArmor,
    kGlove,
    kBoots,
    kShield,
    kShoulderPad,
    kShinPad,
    kBelt,
    kRing,
    kEarring,
    kNecklace,
    kMaterial,
    kOtherMaterial,
    kNoPart,
};
inline constexpr int kPartCount = 12;

/// Which parts a draw can give.
enum E_GACHA_TYPE : int { kDrawWeapon, kDrawArmor, kDrawAccessory, kDrawMaterial, kDrawFree, kDrawAnyPart };

enum E_SORT_TYPE : int { kSortWorn, kSortStar, kSortLevel, kSortGrade, kSortEnhance, kSortPart, kSortInventory };

/// Grades run from 0 (E) to 7 (SSS). An item has as many options as its grade, six at most.
inline constexpr int kAllOptionsGrade = 6;
inline constexpr int kTopGrade = 7;
inline constexpr int kMaxLevel = 50;
inline constexpr int kMaxEnhance = 99;

/// Load filters: 1 to 12 keep one part (its code + 1), and any number not named here keeps everything.
inline constexpr int kAllItems = 0;
inline constexpr int kMaterialsOnly = 13;

}  // namespace ITEM

namespace STONE {

/// One socket each. A stone's type is also the option in its first slot.
enum E_STONE_TYPE : int { kTreeStone = 1, kWaterStone, kFireStone, kLightStone, kDarkStone, kNoStone };
inline constexpr int kTypeCount = 5;

enum E_STONE_GRADE : int { kRough, kCut, kPolished, kRadiant, kEternal };

enum E_STONE_SORT_TYPE : int { kSortWorn, kSortGrade, kSortInventory };

/// Load filters: a type keeps that type, and any other number keeps everything.
inline constexpr int kAllStones = 0;

}  // namespace STONE
