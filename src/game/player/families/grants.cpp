#include "game/player/families/grants.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

#include "engine/host/device.h"
#include "game/core/json_manager.h"
#include "game/core/tables.h"
#include "game/core/text.h"
#include "game/player/battle_in_play.h"
#include "game/player/families/ad_rewards.h"
#include "game/player/families/boosts.h"
#include "game/player/families/calendar.h"
#include "game/player/families/experience.h"
#include "game/player/families/materials.h"
#include "game/player/families/messages.h"
#include "game/player/families/purchases.h"
#include "game/player/families/scene_links.h"
#include "game/player/families/selections.h"
#include "game/player/families/server_status.h"
#include "game/player/families/wallet.h"
#include "game/player/player_links.h"
#include "game/player/table_columns.h"

namespace family {
namespace {

using Popup = E_POPUPLIST;

constexpr TextId kDiaTitle{"pop_shop", 31};
constexpr TextId kFirstDiaReceipt{"pop_shop", 32};
constexpr TextId kFirstDoubledDiaReceipt{"pop_shop", 79};
constexpr TextId kMembershipTitle{"pop_shop", 46};
constexpr TextId kMembershipReceipt{"pop_shop", 47};
constexpr TextId kTicketTitle{"pop_shop", 54};
constexpr TextId kTicketReceipt{"pop_shop", 55};
constexpr TextId kBoostPackReceipt{"pop_shop", 66};
constexpr TextId kRouletteTitle{"pop_post", 82};
constexpr TextId kRouletteReceipt{"pop_post", 83};

/// What the diamond packs and the membership grant; the shop table's rows only show them.
constexpr double kDiaAmounts[] = {100, 1200, 3000, 9000, 20000};
constexpr double kMembershipGoods = 500;

/// Free draws 10..19 are draw kinds 1..10. For the last four the caller opens a popup of its own.
constexpr int kFirstFreeDraw = 10, kLastFreeDrawWithPopup = 15, kLastFreeDraw = 19;

enum class Bundle { None, Equipment, Stones };

struct MaterialBonus {
    int kind = 0;
    int amount = 0;
};

/// A run of products that start consecutive kinds of draw.
struct Draws {
    int firstProduct;
    int count = 1;
    int firstKind;
    /// Without one the caller opens its own.
    std::optional<Popup> popup;
    bool aboveHub = false;
    MaterialBonus bonus;
    Bundle bundle = Bundle::None;
    int bundleSize = 0;

    bool includes(int product) const { return product >= firstProduct && product < firstProduct + count; }
};

// clang-format off
constexpr Draws kDraws[] = {
    {.firstProduct = Product::FirstPartDraw,      .count = 2, .firstKind = 1, .popup = Popup::GachaAni},
    {.firstProduct = Product::FirstPartDraw + 10, .count = 2, .firstKind = 3, .popup = Popup::GachaAni},
    {.firstProduct = Product::FirstPartDraw + 20, .count = 2, .firstKind = 5, .popup = Popup::GachaAni},
    {.firstProduct = Product::FirstPartDraw + 30, .count = 2, .firstKind = 7},
    {.firstProduct = Product::FirstRandomDraw,    .count = 4, .firstKind = 1, .popup = Popup::RandomGachaAni},
    {.firstProduct = Product::SpecialRandomDraw,  .firstKind = 10, .popup = Popup::RandomGachaAni},
    {.firstProduct = Product::SmallEquipmentBundle, .firstKind = 2, .popup = Popup::GroupGachaAni,
     .bundle = Bundle::Equipment},
    {.firstProduct = Product::LargeEquipmentBundle, .firstKind = 4, .popup = Popup::GroupGachaAni,
     .bundle = Bundle::Equipment, .bundleSize = 1},
    {.firstProduct = Product::GroupDraw, .firstKind = 5, .popup = Popup::GroupGachaAni},
    {.firstProduct = Product::FirstMaterialDraw,     .firstKind = 1, .popup = Popup::GroceryGachaAni,
     .bonus = {MaterialKind::RefineStone, 100}},
    {.firstProduct = Product::FirstMaterialDraw + 1, .firstKind = 2, .popup = Popup::GroceryGachaAni,
     .bonus = {MaterialKind::RefineStone, 500}},
    {.firstProduct = Product::FirstMaterialDraw + 2, .firstKind = 3, .popup = Popup::GroceryGachaAni,
     .bonus = {MaterialKind::ManaDust, 50}},
    {.firstProduct = Product::FirstStoneDraw,     .count = 8, .firstKind = 1,  .popup = Popup::StoneGachaAni,
     .aboveHub = true},
    {.firstProduct = Product::FirstStoneDraw + 8, .count = 2, .firstKind = 20, .popup = Popup::StoneGachaAni,
     .aboveHub = true},
    {.firstProduct = Product::SmallStoneBundle, .firstKind = 10, .popup = Popup::StoneGachaAni,
     .bonus = {MaterialKind::RefineStone, 100}, .bundle = Bundle::Stones},
    {.firstProduct = Product::LargeStoneBundle, .firstKind = 11, .popup = Popup::StoneGachaAni,
     .bonus = {MaterialKind::RefineStone, 500}, .bundle = Bundle::Stones, .bundleSize = 1},
};
// clang-format on

void open(Popup popup, Layer* layer) {
    service<PlayerUiLink>().openPopup(popup, layer);
}

void showReceipt(TextId title, TextId receipt) {
    service<MessageBoxes>().show(text(title), text(receipt));
}

/// What `grant` hands over reaches the file in one write, the results of the popup that it opens and what comes with
/// them included: a kill between the popup's write and the bonus's lost the bonus of a crate bought with guild coins.
/// The upload sends the file, so it follows that write.
void grantInOneWrite(const std::function<void()>& grant) {
    {
        const C_JSON_MGR::OneWrite write;
        grant();
        saveStore().flush();
    }
    service<PlayerServerLink>().onHttpPostUserDataAutoSave();
}

void addPotions(TimedBoost& boost, int count) {
    boost.addPotions(count);
    boost.stockChanged = true;
}

}  // namespace

void Grants::payment(int product) {
    grantInOneWrite([this, product] { grant(product); });
}

void Grants::freeGacha(int type) {
    grantInOneWrite([this, type] {
        if (type < kFirstFreeDraw || type > kLastFreeDraw) return;
        with_.selections.setGachaType(type - kFirstFreeDraw + 1);
        if (type <= kLastFreeDrawWithPopup) open(Popup::FreeGachaAni, with_.scenes.getBgLayer());
    });
}

double Grants::getPurchaseGoldDest(int row) const {
    const int level = with_.experience.getLevel();
    const TableRow product{Table::Shop, row};
    return product.integer(ShopColumn::Gold) * growth(product.real(ShopColumn::GoldGrowth), level) * level;
}

void Grants::setUnityReward() {
    with_.ads.setIsUnityAds(true);
    with_.wallet.addDia(1, false);
    with_.wallet.saveDia(kFlush);
    service<PlayerUiLink>().playSound("sounds/healing.mp3");
}

void Grants::setUnityFail() {
    service<PlayerUiLink>().playSound("sounds/miracle.mp3");
}

void Grants::grant(int product) {
    if (product >= Product::FirstDia && product <= Product::LastDia) return grantDia(product);
    if (product >= Product::FirstPackage && product <= Product::LastPackage) return grantPackage(product);
    switch (product) {
        case Product::Membership: return grantMembership();
        case Product::GoldTicket: return grantGoldTicket();
        case Product::BoostPack: return grantBoostPack();
        case Product::RouletteRefill: return refillRoulette();
        default: return grantDraw(product);
    }
}

void Grants::grantDia(int product) {
    const int size = product - Product::FirstDia;
    const bool doubled = with_.calendar.getEventInfo(ServerEvent::DoubleDia);
    with_.wallet.addDia(kDiaAmounts[size] * (doubled ? 2 : 1), false);
    saveStore().flush();
    showReceipt(kDiaTitle, (doubled ? kFirstDoubledDiaReceipt : kFirstDiaReceipt) + size);
}

void Grants::grantPackage(int product) {
    with_.selections.setPacakgeType(product);
    open(Popup::PackageAni, with_.scenes.getBgLayer());
}

void Grants::grantMembership() {
    with_.wallet.addDia(kMembershipGoods, false);
    with_.wallet.addEnhanceRoll(kMembershipGoods, false);
    addPotions(with_.boosts.vipBoost(), 5);
    with_.purchases.setIsMembership(true);
    showReceipt(kMembershipTitle, kMembershipReceipt);
}

/// Its thirty days run from the latest clock read, so that under a clock set back none of them is lost to the clock
/// that comes forward again. The purchase day's gift comes in the purchase's write.
void Grants::grantGoldTicket() {
    const C_JSON_MGR::OneWrite write;
    const int now = with_.server.stampTime();
    with_.purchases.setGoldticketPurchaseTime(now);
    with_.purchases.setGoldticketPossibleTime(ServerStatus::after(now, Purchases::kTicketSeconds));
    payGoldTicketGift();
    open(Popup::Ticket, with_.scenes.getBgLayer());
    showReceipt(kTicketTitle, kTicketReceipt);
}

void Grants::payGoldTicketGift() {
    const C_JSON_MGR::OneWrite write;
    const Purchases::TicketGift& gift = Purchases::kTicketGift;
    const double diamonds = with_.wallet.getDia(), rolls = with_.wallet.getEnhanceRoll();
    const int potions = with_.boosts.getVipPotionValue();
    with_.wallet.addDia(gift.diamonds, false);
    addPotions(with_.boosts.vipBoost(), gift.vipPotions);
    with_.wallet.addEnhanceRoll(gift.enhanceRolls, false);
    // What the caps let through, which the box shows arriving.
    with_.purchases.countTicketGift({.diamonds = with_.wallet.getDia() - diamonds,
                                     .vipPotions = with_.boosts.getVipPotionValue() - potions,
                                     .enhanceRolls = with_.wallet.getEnhanceRoll() - rolls});
    saveStore().flush();
}

bool Grants::payGoldTicketGiftOfANewDay() {
    if (with_.purchases.getGoldticketRemainingDays() <= 0) return false;
    // A ticket bought after midnight and before the day was taken, as in a game left open across midnight, has paid
    // the day's gift with its purchase. The days are the clock's, whose midnight is the server's: the server numbers
    // its days as it likes.
    const auto dayOf = [](int clock) { return clock / ServerStatus::kSecondsPerDay; };
    if (dayOf(with_.purchases.getGoldticketPurchaseTime()) == dayOf(with_.server.getServerTime())) return false;
    payGoldTicketGift();
    return true;
}

void Grants::payGoldTicketGiftOwedByAnEarlierBuild() {
    if (with_.purchases.getIsGoldTicketGetReward()) payGoldTicketGift();
}

void Grants::oweBoardGiftsLeftByAnEarlierBuild() {
    if (std::exchange(boardCaughtUp_, true)) return;
    const int taken = std::min(with_.calendar.getAttendanceValue(), Calendar::kBoardDays);
    const int sent = std::max(with_.calendar.getAttendanceRewardValue(), 0);
    if (sent >= taken) return;
    const C_JSON_MGR::OneWrite write;
    // A day whose claim is owed already, as after a kill before its answer, is that claim.
    for (int day = sent + 1; day <= taken; ++day) {
        battle_in_play::oweClaim({.mode = battle_in_play::Mode::BoardGift, .number = day - 1});
    }
    saveStore().flush();
}

void Grants::grantBoostPack() {
    with_.wallet.addDia(2000, false);
    with_.wallet.addEnhanceRoll(4000, false);
    addPotions(with_.boosts.vipBoost(), 200);
    addPotions(with_.boosts.expBoost(), 200);
    with_.purchases.setIsPurchaseBoostPack(true);
    showReceipt(kBoostPackReceipt, kBoostPackReceipt);
}

void Grants::refillRoulette() {
    with_.ads.resetRouletteAdsCount();
    with_.ads.resetRouletteCountNow();
    showReceipt(kRouletteTitle, kRouletteReceipt);
}

void Grants::grantDraw(int product) {
    const Draws* draw = std::ranges::find_if(kDraws, [&](const Draws& run) { return run.includes(product); });
    if (draw == std::end(kDraws)) return;

    // The popup reads the kind as it opens, and the bundle count as it was before this purchase.
    with_.selections.setGachaType(draw->firstKind + product - draw->firstProduct);
    if (draw->popup) open(*draw->popup, draw->aboveHub ? with_.scenes.getMainSceneLayer() : with_.scenes.getBgLayer());

    if (const MaterialBonus& bonus = draw->bonus; bonus.amount > 0) {
        with_.materials.setGroceryValue(bonus.kind, bonus.amount);
        Messages::announceMaterial(with_.scenes.getMainSceneLayer(), bonus.kind, bonus.amount, 1.5f);
    }
    if (draw->bundle == Bundle::Equipment) with_.purchases.setEquipmentGachaPurchaseCount(draw->bundleSize, 1);
    if (draw->bundle == Bundle::Stones) with_.purchases.setStoneGachaPurchaseCount(draw->bundleSize, 1);
}

}  // namespace family
