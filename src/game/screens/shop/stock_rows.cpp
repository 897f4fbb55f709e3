#include "game/screens/shop/stock_rows.h"

#include "game/player/data_manager.h"
#include "game/ui/effects.h"
#include "game/ui/hub.h"
#include "game/ui/message.h"
#include "game/ui/trade.h"

using namespace shop;

namespace {

constexpr TextId kRollsName = goodsText(80);
constexpr TextId kVipName = goodsText(47);
constexpr TextId kVipDescription = goodsText(48);
constexpr TextId kExpName = goodsText(50);
constexpr TextId kExpNotForSale = shopText(68);
constexpr TextId kExpOffline{"main", 306};
constexpr TextId kTenPotionsBought = shopText(40);

std::string valueLine(TextId format, int index) {
    return text(format, player().getPotionEffectValue(index));
}

void countVipPurchase() {
    player().setIsVipPurchase(true);
    player().setVipPotionCount(1);
    saveStore().flush();
}

void giveTenVipPotions() {
    player().addVipPotionValue(10);
    countVipPurchase();
    ui::toast(ui::hub(), kTenPotionsBought, {.stay = 1.5f});
}

}  // namespace

void StockRow::decorate() {
    stock_ = addRibbon(stock(), FontSize::Small);
    schedule(&StockRow::updateTime, 1);
}

void StockRow::updateTime() {
    if (takeStockChange()) setStringPotionEa();
}

OfferRow::Offer C_Enhance_Roll_Slot::offer() {
    return {.face = {.style = kGrowthRow,
                     .picture = "enhance_roll_buy.png",
                     .badge = kRollsName,
                     .title = kRollsName,
                     .description = goodsText(81),
                     .value = valueLine(goodsText(82), index())},
            .button = BuyButton{.picture = ui::kRowBlueButton, .price = goodsText(89), .heading = goodsText(83)},
            .give = [this] {
                ui::openPopup(E_POPUPLIST::EnhanceRollBuy, layer(),
                              [](int) { player().setIsEnhanceRollPurchase(true); });
            }};
}

std::string C_Enhance_Roll_Slot::stock() const {
    return player().setBigNum1(player().getEnhanceRoll());
}

bool C_Enhance_Roll_Slot::takeStockChange() {
    const bool changed = player().getIsEnhanceRollPurchase();
    player().setIsEnhanceRollPurchase(false);
    return changed;
}

std::string BoostPotionRow::stock() const {
    return std::to_string(boostOf(kind_).potions.get());
}

bool BoostPotionRow::takeStockChange() {
    return std::exchange(boostOf(kind_).stockChanged, false);
}

void BoostPotionRow::decorate() {
    StockRow::decorate();
    onPictureTap([this] { drink(); });
}

void BoostPotionRow::drink() {
    if (!useBoostPotion(kind_, {.panel = layer(), .box = ui::kTradeMessage.box, .expOffline = kExpOffline})) return;
    setStringPotionEa();
    boostSparkle().scale(0.75f).addUnlessSavingBattery(layer());
}

OfferRow::Offer C_Vip_Potion_Slot::offer() {
    return {.face = {.style = kGrowthRow,
                     .picture = "vip_potion_01.png",
                     .badge = kVipName,
                     .title = kVipName,
                     .description = kVipDescription,
                     .value = valueLine(goodsText(49), index())},
            .look = {.value = {0.9f, 0.7f, 0.7f}},
            .button = BuyButton{.picture = ui::kRowBlueButton, .price = goodsText(55), .heading = goodsText(53)},
            .give = [this] { ui::openPopup(E_POPUPLIST::VipPotionBuy, layer(), [](int) { countVipPurchase(); }); }};
}

OfferRow::Offer C_Exp_Potion_Slot::offer() {
    return {.face = {.style = kGrowthRow,
                     .picture = "exp_potion_01.png",
                     .badge = kExpName,
                     .title = kExpName,
                     .description = goodsText(51),
                     .value = goodsText(52)},
            .look = {.value = {0.9f, 0.7f, 0.7f}},
            .button = BuyButton{ui::kRowDullButton, shopText(67)},
            .give = [this] { ui::toast(layer(), kExpNotForSale, ui::kTradeMessage); }};
}

OfferRow::Offer C_Vip_Potion_Slot_10::offer() {
    return {.face = {.style = kGrowthRow,
                     .picture = "vip_potion_01.png",
                     .badge = kVipName,
                     .title = goodsText(63),
                     .description = kVipDescription,
                     .value = valueLine(goodsText(49), index())},
            .look = {.value = {0.9f, 0.7f, 0.7f}},
            .button = BuyButton{.picture = ui::kRowBlueButton, .price = goodsText(56), .heading = goodsText(54)},
            .needs = {.diamonds = 900},
            .question = Question{{.title = goodsText(59), .message = goodsText(60), .note = goodsText(62)}},
            .give = giveTenVipPotions};
}
