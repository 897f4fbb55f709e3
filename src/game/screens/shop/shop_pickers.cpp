/*
 * Sets up three popups on the shared count picker and settles what the player picks. In each,
 * onInit describes the goods, the range of the stepper, the price bars and the buttons, and accept
 * compares the cost of the chosen count with what the player owns. A refusal changes nothing;
 * otherwise the payment and the goods are booked, a receipt is shown on the hub and the popup
 * reports its own result code. Both soul coin popups share their goods and the step that hands the
 * coins over.
 */
#include "game/screens/shop/shop_pickers.h"

#include "game/player/data_manager.h"
#include "game/screens/shop/shop_texts.h"
#include "game/ui/dialog.h"
#include "game/ui/hub.h"
#include "game/ui/message.h"

using namespace shop;

namespace {

constexpr double kPotionPrice = 100;
constexpr TextId kPotionName = goodsText(47);
constexpr TextId kAmount = goodsText(74);
constexpr TextId kPrice = goodsText(75);
constexpr TextId kPotionsBought = goodsText(76);

// Gold and soul stones each pay this much per coin. The smallest pick, 1000 coins, costs
// 100,000,000,000 of both; the largest, 1,000,000 coins, costs 100,000,000,000,000, which a double
// still holds exactly.
constexpr double kCoinRate = 100'000'000;
constexpr TextId kExchangeTitle{"main", 339};
constexpr TextId kGoldCost{"main", 340};
constexpr TextId kStoneCost{"main", 341};
constexpr TextId kExchange{"main", 342};
constexpr TextId kCoinsMade{"main", 344};
constexpr TextId kCannotExchange{"main", 346};
constexpr TextId kCoinCount{"main", 347};

// The stepper moves by 1000 coins, so prices stay whole: 1000 coins cost 100 diamonds and
// 1,000,000 cost 100,000.
constexpr double kCoinsPerDiamond = 10;
constexpr TextId kCoinsBought{"main", 345};

CountPickerPopup::Goods soulCoins() {
    return {.title = kExchangeTitle,
            .icon = "stone_coin.png",
            .iconScale = 2.5f,
            .owned = player().getSoulCoin(),
            .left = {goodsText(84), goodsText(85)},
            .right = {goodsText(86), goodsText(87)}};
}

// Expects the caller to have checked that the player can pay. The coins are added first and saved
// with a flush after, so that the save holds the new amount.
void giveSoulCoins(double count, TextId receipt) {
    player().addSoulCoin(count, false);
    player().saveSoulCoin(kFlush);
    ui::toast(ui::hub(), text(receipt, count), {.stay = 1.5f});
}

}  // namespace

void PopupVipPotionBuy::onInit() {
    addGoods({.title = kPotionName,
              .icon = "vip_potion_01.png",
              .iconScale = 0.9f,
              .owned = static_cast<double>(player().getVipPotionValue()),
              .left = {goodsText(70), goodsText(71), FontSize::Medium},
              .right = {goodsText(72), goodsText(73), FontSize::Medium}});
    addStepper({.least = 1, .most = 500, .step = 1}, {.caption = kAmount});
    addPriceBar({.caption = kPrice, .unitPrice = kPotionPrice});
    addButtons({.accept = kGoodsYes, .cancel = kGoodsNo});
}

void PopupVipPotionBuy::accept() {
    // The stepper ends at 500, so the count fits an int and the price is at most 50,000 diamonds.
    const int potions = static_cast<int>(count());
    if (player().getDia() < potions * kPotionPrice) return refuse();
    player().buy(Currency::Dia, potions * kPotionPrice, [potions] { player().addVipPotionValue(potions); });
    ui::toast(ui::hub(), text(kPotionsBought, potions), {.stay = 1.5f});
    report(kBought);
}

void PopupSoulCoinExchange::onInit() {
    addGoods(soulCoins());
    // Its buttons stand below the board's foot.
    ui::addFoot(board_, "popup_small_a_foot.png");
    addStepper({.least = 1000, .most = 1'000'000, .step = 1000},
               {.caption = kCoinCount, .at = ui::centre(-55, -58), .reach = 35, .captionAbove = true});
    addPriceBar(
        {.caption = kGoldCost, .icon = "popup_top_gold.png", .unitPrice = kCoinRate, .at = ui::centre(66, -51)});
    addPriceBar({.caption = kStoneCost, .icon = "stone.png", .unitPrice = kCoinRate, .at = ui::centre(66, -63)});
    addButtons({.accept = kExchange, .cancel = kGoodsNo, .acceptPicture = ui::kBlueButton, .y = -8});
}

void PopupSoulCoinExchange::accept() {
    const double cost = count() * kCoinRate;
    // Both balances are checked before either is touched, so a player with enough gold but too few
    // stones loses neither.
    if (player().getGold() < cost || player().getSoulStone() < cost) return refuse(kCannotExchange);
    player().minGold(cost);
    player().minSoulStone(cost);
    giveSoulCoins(count(), kCoinsMade);
    report(kExchanged);
}

void PopupSoulCoinExchange::popCallback_Sell(Custom_Pop* box) {
    // Uses the same code that accept reports, so the opener has one result to handle.
    ui::relayAnswer(box, this, kExchanged);
}

void PopupSoulCoinBuy::onInit() {
    addGoods(soulCoins());
    addStepper({.least = 1000, .most = 1'000'000, .step = 1000}, {.caption = kAmount});
    addPriceBar({.caption = kPrice, .unitPrice = 1 / kCoinsPerDiamond});
    addButtons({.accept = kGoodsYes, .cancel = kGoodsNo});
}

void PopupSoulCoinBuy::accept() {
    // The price bar multiplies by a tenth, while this divides by ten, which is exact for the
    // counts the stepper offers.
    const double price = count() / kCoinsPerDiamond;
    if (player().getDia() < price) return refuse();
    player().buy(Currency::Dia, price, [this] { giveSoulCoins(count(), kCoinsBought); });
    report(kBought);
}

void PopupSoulCoinBuy::popCallback_Sell(Custom_Pop* box) {
    ui::relayAnswer(box, this, kBought);
}
