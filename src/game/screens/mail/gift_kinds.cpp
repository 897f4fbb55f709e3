/*
 * Answers two questions about a gift in a given box: how its row looks, and how many free places a
 * claim needs. Both go through kindIn, which takes a kind from a code range or the table and then
 * drops it if that box does not know it. Packages skip that lookup when room is asked for, and
 * materials get their look outside the table.
 */
#include "game/screens/mail/gift_kinds.h"

#include <algorithm>

namespace {

using enum GiftType;

// A kind marked kGiftBoxOnly counts as unknown in the membership box, where it gets neither a name
// nor a room.
enum KnownTo { kBothBoxes, kGiftBoxOnly };

struct Kind {
    GiftType type;
    const char* picture;
    /// A row of "pop_post".
    int name;
    float scale = 1;
    GiftRoom room{};
    KnownTo knownTo = kBothBoxes;
};

constexpr GiftRoom kPackageRoom{.items = 12};
/// Every code up to this one is checked as a package, also those that no row can name.
constexpr GiftType kLastPackageCode{199};
constexpr int kNamedPackages = 8;

// kindOf tries the code ranges first, so a row whose code fell among the named packages or the
// stone draws would never be reached.
constexpr Kind kKinds[] = {
    {Gold, "shop_gold_04.png", 8},
    {Dia, "shop_dia_04.png", 9},
    {SoulStone, "stone.png", 10, 1.5f},
    {EnhanceRoll, "upgrade.png", 11, 1.5f},
    {HighEnhanceRoll, "upgrade.png", 12, 1.5f},
    {VipPotion, "vip_potion_01.png", 50, 0.9f},
    {PvpTicket, "main_top_help.png", 66, 0.9f},
    {PowerRoll, "energe.png", 73, 1.25f},
    {ExpPotion, "exp_potion_01.png", 80, 0.9f},
    {GuildCoin, "popup_top_guild.png", 87, 2},
    {ItemDraw, "betting_clip.png", 33},
    {RareItemDraw, "betting_clip.png", 37},
    {RandomDraw5, "betting_clip.png", 67, 1, {.items = 5}},
    {RandomDraw10, "betting_Armor.png", 68, 1, {.items = 10}},
    {RandomDraw15, "betting_weapon.png", 69, 1, {.items = 15}},
    {RandomDraw20, "betting_package.png", 70, 1, {.items = 20}},
    {Membership, "betting_package.png", 58, 1, {.items = 1}},
    {GroupDraw10, "betting_clip.png", 69, 1, {.items = 10}, kGiftBoxOnly},
    {GroupDraw20, "betting_weapon.png", 70, 1, {.items = 20}, kGiftBoxOnly},
    {GroupDraw1, "betting_weapon.png", 70, 1, {.items = 1}, kGiftBoxOnly},
    {SmallMaterialPack, "betting_stone.png", 75, 1, {.stones = 2}, kGiftBoxOnly},
    {LargeMaterialPack, "betting_stone.png", 76, 1, {.stones = 5}, kGiftBoxOnly},
    {RouletteRefill, "k_coin.png", 81, 1, {}, kGiftBoxOnly},
    {NameChange, "main_top_help.png", 84, 1, {}, kGiftBoxOnly},
};

int stepsFrom(GiftType first, GiftType type) {
    return static_cast<int>(type) - static_cast<int>(first);
}

std::optional<Kind> kindOf(GiftType type) {
    // The bound keeps the index inside kNames: step 7 gives name 61, while step 8 falls through to
    // the lookups below.
    if (isBetween(type, FirstPackage, kLastPackageCode) && stepsFrom(FirstPackage, type) < kNamedPackages) {
        constexpr int kNames[kNamedPackages] = {51, 52, 53, 54, 55, 56, 57, 61};
        return Kind{type, "betting_package.png", kNames[stepsFrom(FirstPackage, type)]};
    }
    if (isBetween(type, FirstStoneDraw, LastStoneDraw)) {
        // Single draws and draws of five take turns.
        const bool single = stepsFrom(FirstStoneDraw, type) % 2 == 0;
        // Step 0 is even: name 77 and one stone. Step 3 is odd: name 78 and five stones.
        return Kind{type, "betting_stone.png", single ? 77 : 78, 1, {.stones = single ? 1 : 5}, kGiftBoxOnly};
    }
    const Kind* kind = std::ranges::find(kKinds, type, &Kind::type);
    return kind != std::end(kKinds) ? std::optional(*kind) : std::nullopt;
}

std::optional<Kind> kindIn(Mailbox box, GiftType type) {
    const std::optional<Kind> kind = kindOf(type);
    return kind && (kind->knownTo == kBothBoxes || box == Mailbox::Gifts) ? kind : std::nullopt;
}

}  // namespace

GiftLook lookOf(Mailbox box, GiftType type) {
    if (const auto kind = kindIn(box, type)) return {kind->picture, TextId{"pop_post", kind->name}, kind->scale};
    // A material kind of 0 means that the code is no material.
    if (const int material = materialKindOf(type); material != 0 && box == Mailbox::Gifts) {
        return {formatText("grocery_%03d.png", material), TextId{"grocery", material}, 1.5f};
    }
    // The name stays unset, which callers must expect.
    return {type == None ? "main_top_quest.png" : "main_top_help.png"};
}

GiftRoom roomNeededBy(Mailbox box, GiftType type) {
    // Must come before the lookup: a named package's Kind carries no room, so it would otherwise
    // seem to need none.
    if (isBetween(type, FirstPackage, kLastPackageCode)) return kPackageRoom;
    const auto kind = kindIn(box, type);
    return kind ? kind->room : GiftRoom{};
}
