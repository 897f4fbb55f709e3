/*
 * Reads a gift out of a mail entry, decides whether a mailbox pays it, and gives it to the player.
 * A gift belongs to one of four families: stocks from a table, products, materials and favours.
 * paysSomething tests family and amount, and grantGift repeats that test before it pays, so an
 * unpayable gift changes nothing. The mailbox takes part in the choice, because some types are
 * paid from the gift box alone.
 */
#include "game/online/mail_gift.h"

#include "game/core/json_manager.h"
#include "game/core/json_reader.h"
#include "game/core/tables.h"
#include "game/online/replies.h"
#include "game/player/data_manager.h"
#include "game/player/table_columns.h"
#include "game/ui/message.h"

using namespace online;

namespace {

constexpr TextId kReceiptTitle{"pop_post", 43};
constexpr TextId kNameChangeGift{"pop_post", 84};
constexpr TextId kNameChangeTitle{"pop_post", 85};
constexpr TextId kMaterialGained{"pop_raid", 17};

/// What the members' box does with a gift that the gift box pays with a receipt.
enum class InMembersBox { Quiet, WithReceipt, Unpaid };

/// A gift that is simply added to what the player holds.
struct Stock {
    GiftType type;
    /// The row of "pop_post" that words its receipt.
    int receiptText;
    // A plain function pointer: the lambdas in the table capture nothing, which lets them convert
    // to it and the table be constexpr.
    void (*add)(C_DATA_MANAGER& state, int amount);
    InMembersBox members = InMembersBox::Quiet;
};

// A row that names no InMembersBox is Quiet: the members' box adds the amount and shows no
// receipt.
constexpr Stock kStocks[] = {
    {GiftType::Gold, 44, [](C_DATA_MANAGER& state, int amount) { state.addGold(amount, false); }},
    {GiftType::Dia, 45, [](C_DATA_MANAGER& state, int amount) { state.addDia(amount, false); }},
    {GiftType::SoulStone, 46, [](C_DATA_MANAGER& state, int amount) { state.addSoulStone(amount, false); }},
    {GiftType::EnhanceRoll, 47, [](C_DATA_MANAGER& state, int amount) { state.addEnhanceRoll(amount, false); }},
    {GiftType::HighEnhanceRoll, 48, [](C_DATA_MANAGER& state, int amount) { state.addHighEnhanceRoll(amount, false); }},
    {GiftType::VipPotion, 49,
     [](C_DATA_MANAGER& state, int amount) {
         state.addVipPotionValue(amount);
         state.setIsVipPurchase(true);
     }},
    {GiftType::PvpTicket, 65, [](C_DATA_MANAGER& state, int amount) { state.setPvpEnterCount(amount); }},
    {GiftType::PowerRoll, 74,
     [](C_DATA_MANAGER& state, int amount) {
         state.addPowerRoll(amount);
         state.setIsPowerCharge(true);
     }},
    {GiftType::ExpPotion, 79,
     [](C_DATA_MANAGER& state, int amount) {
         state.addExpPotionValue(amount);
         state.setIsExpPurchase(true);
     },
     InMembersBox::Unpaid},
    {GiftType::GuildCoin, 86, [](C_DATA_MANAGER& state, int amount) { state.addGuildCoin(amount, false); },
     InMembersBox::WithReceipt},
};

// The ranges rest on the order of GiftType's values, so a type inserted inside one becomes a
// product too. The second group counts only in the gift box.
bool isProduct(Mailbox box, GiftType type) {
    using enum GiftType;
    const bool inBothBoxes = type == ItemDraw || type == RareItemDraw || isBetween(type, RandomDraw5, RandomDraw20) ||
                             isBetween(type, FirstPackage, LastMemberPackage) || type == Membership;
    const bool inGiftBox = isBetween(type, GroupDraw10, GroupDraw1) || type == LastPackage ||
                           isBetween(type, SmallMaterialPack, LargeMaterialPack) ||
                           isBetween(type, FirstStoneDraw, LastStoneDraw) || type == RouletteRefill;
    return inBothBoxes || (inGiftBox && box == Mailbox::Gifts);
}

void grantMaterial(int kind, int amount) {
    player().setGroceryValue(kind, amount);
    const std::string message = text(kMaterialGained, text({"grocery", kind}), amount);
    const std::string icon = cellText(Table::Grocery, kind, GroceryColumn::Icon);
    ui::iconToast(hubLayer(), icon, message, {.box = {150, 30}, .delay = 0.5f});
}

// Null means either that the type has no row or that this box does not pay it: ExpPotion is found
// for the gift box and null for the members' box.
const Stock* stockOf(Mailbox box, GiftType type) {
    const Stock* stock = std::ranges::find(kStocks, type, &Stock::type);
    if (stock == std::end(kStocks)) return nullptr;
    return box == Mailbox::Membership && stock->members == InMembersBox::Unpaid ? nullptr : stock;
}

bool isFavour(Mailbox box, GiftType type) {
    using enum GiftType;
    return box == Mailbox::Gifts && (type == PurchasePoints || type == NameChange || type == PackageRestock);
}

void grantFavour(const MailGift& gift) {
    if (gift.type == GiftType::PurchasePoints) {
        player().setPurchasePoint(gift.value, kFlush);
    } else if (gift.type == GiftType::NameChange) {
        player().setIsExchangePossibleUserName(true);
        messageBox(text(kNameChangeTitle), text(kNameChangeGift));
    } else if (gift.type == GiftType::PackageRestock) {
        player().resetPackagePurchaseCountAll();
    }
}

}  // namespace

// The type is cast unchecked; a number that fits no family is turned away by paysSomething.
MailGift giftOf(const JsonReader& entry) {
    return {entry["list_no"].asInt(), GiftType(entry["gift_type"].asInt()), entry["gift_value"].asInt()};
}

// Gold with a value of 0 pays nothing, and neither do 0 purchase points, but a name change with 0
// does.
bool paysSomething(Mailbox box, const MailGift& gift) {
    const bool counted = stockOf(box, gift.type) || materialKindOf(gift.type) != 0;
    if (!counted && !isProduct(box, gift.type) && !isFavour(box, gift.type)) return false;
    // A product, a name change or a restock is the same whatever the amount; the rest is so much of something.
    return gift.value > 0 || !(counted || gift.type == GiftType::PurchasePoints);
}

// The families are tried in turn, and the first that fits pays. 500 Gold from the gift box adds
// 500 and shows the receipt of row 44; from the members' box it adds 500 silently. The flush comes
// last, so that it covers whichever payment was made.
void grantGift(Mailbox box, const MailGift& gift, const std::string& receipt) {
    if (!paysSomething(box, gift)) return;
    if (const Stock* stock = stockOf(box, gift.type)) {
        stock->add(player(), gift.value);
        if (box == Mailbox::Gifts || stock->members == InMembersBox::WithReceipt) {
            messageBox(text(kReceiptTitle), text({"pop_post", stock->receiptText}, receipt));
        }
    } else if (isProduct(box, gift.type)) {
        // Only the type is passed on; the gift's value plays no part in a product.
        player().payment(static_cast<int>(gift.type));
    } else if (const int kind = materialKindOf(gift.type)) {
        grantMaterial(kind, gift.value);
    } else {
        grantFavour(gift);
    }
    saveStore().flush();  // The server will not pay this mail again.
}
