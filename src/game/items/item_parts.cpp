/*
 * Holds the fixed table that links a part's code to its data table, its number of looks and the
 * stats its items carry. findPart uses the code as the index, so the rows must stay in the order
 * of ITEM::E_ITEM_TYPE. In every row the options begin with the same stats as the basics and go on
 * to fill six slots, while the basics end in zeros, which rollPart skips as empty.
 */
#include "game/items/item_parts.h"

namespace {

// The order of these names inside a row matters: basics are read from the columns FirstBasic +
// slot, and a grade 3 item carries just the first three options.
constexpr auto kHp = NAMEINFO::kItemHp;
constexpr auto kMp = NAMEINFO::kItemMp;
constexpr auto kMinAtk = NAMEINFO::kItemMinAttack;
constexpr auto kMaxAtk = NAMEINFO::kItemMaxAttack;
constexpr auto kDef = NAMEINFO::kItemDefence;
constexpr auto kAcc = NAMEINFO::kItemAccuracy;
constexpr auto kDodge = NAMEINFO::kItemDodge;
constexpr auto kCrit = NAMEINFO::kItemCriticalChance;
constexpr auto kCritDmg = NAMEINFO::kItemCriticalDamage;
constexpr auto kMagic = NAMEINFO::kItemMagic;
constexpr auto kMagicDef = NAMEINFO::kItemMagicDefence;
constexpr auto kPen = NAMEINFO::kItemPenetration;
constexpr auto kWeight = NAMEINFO::kItemWeight;
constexpr auto kKill = NAMEINFO::kItemInstantKill;

// clang-format off
constexpr std::array<ItemPart, ITEM::kPartCount> kParts{{
    {Table::Weapon,      4, {kMinAtk, kMaxAtk, kMagic, kAcc, kCritDmg},
                            {kMinAtk, kMaxAtk, kMagic, kAcc, kCritDmg, kKill}},
    {Table::Helmet,      3, {kDef, kHp, kMagic, kMagicDef},           {kDef, kHp, kMagic, kMagicDef, kMinAtk, kMaxAtk}},
    {Table::Armor,       3, {kDef, kHp, kMagic, kMagicDef},           {kDef, kHp, kMagic, kMagicDef, kMinAtk, kMaxAtk}},
    {Table::Glove,       1, {kDef, kHp, kMaxAtk, kAcc, kPen},         {kDef, kHp, kMaxAtk, kAcc, kPen, kKill}},
    {Table::Boots,       3, {kDef, kHp, kDodge},                      {kDef, kHp, kDodge, kMagic, kMaxAtk, kCritDmg}},
    {Table::Shield,      1, {kDef, kHp, kDodge},                      {kDef, kHp, kDodge, kMaxAtk, kMagic, kCritDmg}},
    {Table::ShoulderPad, 1, {kDef, kHp, kPen, kCritDmg},              {kDef, kHp, kPen, kCritDmg, kMinAtk, kMaxAtk}},
    {Table::ShinPad,     1, {kDef, kHp, kPen, kCrit},                 {kDef, kHp, kPen, kCrit, kMaxAtk, kMinAtk}},
    {Table::Belt,        1, {kDef, kHp, kMagicDef, kWeight, kPen},    {kDef, kHp, kMagicDef, kWeight, kPen, kMaxAtk}},
    {Table::Ring,        1, {kDef, kMp, kMagicDef, kMaxAtk, kPen},    {kDef, kMp, kMagicDef, kMaxAtk, kPen, kKill}},
    {Table::Earring,     1, {kDef, kMp, kMagicDef, kCrit, kMinAtk},   {kDef, kMp, kMagicDef, kCrit, kMinAtk, kKill}},
    {Table::Necklaces,   1, {kDef, kMp, kMagicDef, kMagic, kCritDmg}, {kDef, kMp, kMagicDef, kMagic, kCritDmg, kKill}},
}};
// clang-format on

}  // namespace

// Materials and kNoPart have codes from 12 up and give null, as do negative codes.
const ItemPart* findPart(int code) {
    return code >= 0 && code < ITEM::kPartCount ? &kParts[code] : nullptr;
}
