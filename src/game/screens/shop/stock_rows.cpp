/*
 * Describes the goods rows of the shop and keeps their stock ribbons up to date. Each row's
 * offer() returns its pictures, texts, button and the action to run when the offer is taken; the
 * base class does the rest. Rows with a ribbon look once a second at a flag that says the stock
 * has changed, lower it and rewrite the number. Purchases therefore need no pointer to the row:
 * they change the player state and raise a flag. The row of ten potions has no ribbon and stands
 * outside this scheme.
 */
#include "game/screens/shop/stock_rows.h"

#include "game/player/data_manager.h"
#include "game/ui/effects.h"
#include "game/ui/hub.h"
#include "game/ui/message.h"
#include "game/ui/trade.h"

using namespace shop;

namespace {

constexpr RowTexts kRollsTexts{.badge = goodsText(80),
                               .title = goodsText(80),
                               .description = goodsText(81),
                               .value = goodsText(82),
                               .price = goodsText(89),
                               .heading = goodsText(83)};
constexpr RowTexts kVipPotionTexts{.badge = goodsText(47),
                                   .title = goodsText(47),
                                   .description = goodsText(48),
                                   .value = goodsText(49),
                                   .price = goodsText(55),
                                   .heading = goodsText(53)};
// Has no badge, description or value of its own; the row of ten takes those from kVipPotionTexts.
constexpr RowTexts kTenVipPotionsTexts{.title = goodsText(63), .price = goodsText(56), .heading = goodsText(54)};
constexpr TextId kTenVipPotionsQuestionTitle = goodsText(59);
constexpr TextId kTenVipPotionsQuestion = goodsText(60);
constexpr TextId kTenVipPotionsNote = goodsText(62);
constexpr RowTexts kExpPotionTexts{.badge = goodsText(50),
                                   .title = goodsText(50),
                                   .description = goodsText(51),
                                   .value = goodsText(52),
                                   .caption = shopText(67)};
constexpr TextId kExpNotForSale = shopText(68);
constexpr TextId kExpOffline{"main", 306};
constexpr TextId kTenPotionsBought = shopText(40);
// Ten potions at the picker's price of 100 each would cost 1000, so this saves 100 diamonds.
constexpr int kTenVipPotionsPrice = 900;

std::string valueLine(TextId format, int index) {
    return text(format, player().getPotionEffectValue(index));
}

// Runs after both ways of buying VIP potions, the picker and the offer of ten. The flush comes
// last so that it covers the flag, the count and, for the ten, the potions added just before.
void countVipPurchase() {
    player().setIsVipPurchase(true);
    player().setVipPotionCount(1);
    saveStore().flush();
}

// Takes no diamonds itself; the price stands in the needs of the offer that names this as its
// give.
void giveTenVipPotions() {
    player().addVipPotionValue(10);
    countVipPurchase();
    ui::toast(ui::hub(), kTenPotionsBought, {.stay = 1.5f});
}

}  // namespace

// Creates the ribbon that setStringPotionEa writes to, so that method must not be called before
// this has run. An override has to call this one first.
void StockRow::decorate() {
    stock_ = addRibbon(stock(), FontSize::Small);
    schedule(&StockRow::updateTime, 1);
}

void StockRow::updateTime() {
    // Reading the flag also lowers it, so one change is reported once. A second reader of the same
    // flag would take changes away from this row.
    if (takeStockChange()) setStringPotionEa();
}

OfferRow::Offer C_Enhance_Roll_Slot::offer() {
    return {
        .face = {.style = kGrowthRow,
                 .picture = "enhance_roll_buy.png",
                 .badge = kRollsTexts.badge,
                 .title = kRollsTexts.title,
                 .description = kRollsTexts.description,
                 .value = valueLine(kRollsTexts.value, index())},
        .button = BuyButton{.picture = ui::kRowBlueButton, .price = kRollsTexts.price, .heading = kRollsTexts.heading},
        .give = [this] {
            // The callback ignores the result it is given and captures nothing, so it does not
            // depend on this row. It raises the flag that takeStockChange reads, and the ribbon
            // follows at the next check, within about a second.
            ui::openPopup(E_POPUPLIST::EnhanceRollBuy, layer(), [](int) { player().setIsEnhanceRollPurchase(true); });
        }};
}

std::string C_Enhance_Roll_Slot::stock() const {
    return player().setBigNum1(player().getEnhanceRoll());
}

bool C_Enhance_Roll_Slot::takeStockChange() {
    // Read before it is lowered, or the change would be lost.
    const bool changed = player().getIsEnhanceRollPurchase();
    player().setIsEnhanceRollPurchase(false);
    return changed;
}

std::string BoostPotionRow::stock() const {
    // Both boost rows share this code; kind_, fixed by the constructor, picks whose potions and
    // whose flag are used.
    return std::to_string(boostOf(kind_).potions.get());
}

bool BoostPotionRow::takeStockChange() {
    return std::exchange(boostOf(kind_).stockChanged, false);
}

void BoostPotionRow::decorate() {
    // The base step makes the ribbon that drink() rewrites, so it stays ahead of the tap handler.
    StockRow::decorate();
    onPictureTap([this] { drink(); });
}

void BoostPotionRow::drink() {
    // When no potion was used, the row stays as it is, without sparkle or new number.
    if (!useBoostPotion(kind_, {.panel = layer(), .box = ui::kTradeMessage.box, .expOffline = kExpOffline})) return;
    // Written at once, so that the player does not wait for the next check to see the potion gone.
    setStringPotionEa();
    boostSparkle().scale(0.75f).addUnlessSavingBattery(layer());
}

OfferRow::Offer C_Vip_Potion_Slot::offer() {
    return {.face = {.style = kGrowthRow,
                     .picture = "vip_potion_01.png",
                     .badge = kVipPotionTexts.badge,
                     .title = kVipPotionTexts.title,
                     .description = kVipPotionTexts.description,
                     .value = valueLine(kVipPotionTexts.value, index())},
            .look = {.value = {0.9f, 0.7f, 0.7f}},
            .button =
                BuyButton{
                    .picture = ui::kRowBlueButton, .price = kVipPotionTexts.price, .heading = kVipPotionTexts.heading},
            .give = [this] { ui::openPopup(E_POPUPLIST::VipPotionBuy, layer(), [](int) { countVipPurchase(); }); }};
}

OfferRow::Offer C_Exp_Potion_Slot::offer() {
    return {.face = {.style = kGrowthRow,
                     .picture = "exp_potion_01.png",
                     .badge = kExpPotionTexts.badge,
                     .title = kExpPotionTexts.title,
                     .description = kExpPotionTexts.description,
                     .value = kExpPotionTexts.value},
            .look = {.value = {0.9f, 0.7f, 0.7f}},
            .button = BuyButton{ui::kRowDullButton, kExpPotionTexts.caption},
            .give = [this] { ui::toast(layer(), kExpNotForSale, ui::kTradeMessage); }};
}

// Unlike the single potion row, which leaves count and payment to a popup, this one states its
// price and its question in the offer, and give only hands over the potions.
OfferRow::Offer C_Vip_Potion_Slot_10::offer() {
    return {.face = {.style = kGrowthRow,
                     .picture = "vip_potion_01.png",
                     .badge = kVipPotionTexts.badge,
                     .title = kTenVipPotionsTexts.title,
                     .description = kVipPotionTexts.description,
                     .value = valueLine(kVipPotionTexts.value, index())},
            .look = {.value = {0.9f, 0.7f, 0.7f}},
            .button = BuyButton{.picture = ui::kRowBlueButton,
                                .price = kTenVipPotionsTexts.price,
                                .heading = kTenVipPotionsTexts.heading},
            .needs = {.diamonds = kTenVipPotionsPrice},
            .question = Question{{.title = kTenVipPotionsQuestionTitle,
                                  .message = kTenVipPotionsQuestion,
                                  .note = kTenVipPotionsNote}},
            .give = giveTenVipPotions};
}
