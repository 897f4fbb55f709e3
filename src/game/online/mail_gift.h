// What a mail carries, and how claiming it pays the player.
#pragma once

#include <string>

class JsonReader;

enum class Mailbox { Gifts, Membership };

/// The server's reward codes. Those of draws and packages are the shop's product numbers.
enum class GiftType : int {
    None = 0,
    Gold = 1,
    Dia = 2,
    SoulStone = 3,
    EnhanceRoll = 4,
    HighEnhanceRoll = 5,
    VipPotion = 6,
    PvpTicket = 7,
    PowerRoll = 8,
    ExpPotion = 9,
    GuildCoin = 10,
    ItemDraw = 40,
    RareItemDraw = 41,
    RandomDraw5 = 50,
    RandomDraw10 = 51,
    RandomDraw15 = 52,
    RandomDraw20 = 53,
    GroupDraw10 = 70,
    GroupDraw20 = 71,
    GroupDraw1 = 72,
    PurchasePoints = 80,
    FirstPackage = 101,
    LastMemberPackage = 109,
    LastPackage = 110,
    Membership = 200,
    FirstMaterial = 301,
    LastMaterial = 324,
    SmallMaterialPack = 500,
    LargeMaterialPack = 501,
    FirstStoneDraw = 600,
    LastStoneDraw = 611,
    RouletteRefill = 700,
    NameChange = 800,
    PackageRestock = 999,
};

constexpr bool isBetween(GiftType type, GiftType first, GiftType last) {
    return type >= first && type <= last;
}

/// The row of the "grocery" table that a material gift stands for; 0 for any other gift.
constexpr int materialKindOf(GiftType type) {
    if (!isBetween(type, GiftType::FirstMaterial, GiftType::LastMaterial)) return 0;
    return static_cast<int>(type) - static_cast<int>(GiftType::FirstMaterial) + 1;
}

struct MailGift {
    /// The mail's number on the server.
    int listNo = 0;
    GiftType type = GiftType::None;
    int value = 0;
};

/// The gift of one entry of a mail list.
MailGift giftOf(const JsonReader& entry);
/// Whether claiming the gift from that box pays the player anything: a type that the box knows, and an amount above
/// nothing where it counts. A mail that would pay nothing is never offered, for the server would take it all the same.
bool paysSomething(Mailbox box, const MailGift& gift);
/// Pays and saves the gift, if it pays something. `receipt` is the server's wording of the amount.
void grantGift(Mailbox box, const MailGift& gift, const std::string& receipt);
