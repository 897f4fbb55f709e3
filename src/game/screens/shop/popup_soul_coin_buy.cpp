/*
 * Sells soul coins for diamonds through the quantity popup of its base class, which supplies the
 * stepper, the price bar and count().
 */
#include "game/screens/shop/popup_soul_coin_buy.h"

#include "game/player/data_manager.h"
#include "game/ui/hub.h"
#include "game/ui/message.h"

namespace {

constexpr TextId kSoulCoinTitle{"main", 339};
constexpr TextId kReceipt{"main", 345};
constexpr TextId kBuyCoins{"pop_package", 57};
constexpr TextId kCancelCoins{"pop_package", 58};
constexpr TextId kQuantity{"pop_package", 74};
constexpr TextId kCoinPrice{"pop_package", 75};
constexpr TextId kChoosingHeading{"pop_package", 84};
constexpr TextId kChoosing{"pop_package", 85};
constexpr TextId kPayingHeading{"pop_package", 86};
constexpr TextId kPaying{"pop_package", 87};

constexpr double kCoinsPerDiamond = 10;

}  // namespace

void PopupSoulCoinBuy::onInit() {
    addGoods({.title = kSoulCoinTitle,
              .icon = "stone_coin.png",
              .iconScale = 2.5f,
              .owned = player().getSoulCoin(),
              .left = {kChoosingHeading, kChoosing},
              .right = {kPayingHeading, kPaying}});
    // Steps of 1000 keep the price in whole diamonds, from 100 up to 100,000.
    addStepper({.least = 1000, .most = 1'000'000, .step = 1000}, {.caption = kQuantity});
    addPriceBar({.caption = kCoinPrice, .unitPrice = 1 / kCoinsPerDiamond});
    addButtons({.accept = kBuyCoins, .cancel = kCancelCoins});
}

void PopupSoulCoinBuy::accept() {
    // Works out the price by the same rate as the bar: 25,000 coins cost 2,500 diamonds.
    const double price = count() / kCoinsPerDiamond;
    // Nothing has changed yet at this point, so a refusal needs no undoing. A balance equal to the
    // price is enough.
    if (player().getDia() < price) return refuse();
    player().minDia(price);
    player().addSoulCoin(count(), false);
    // Comes after the coins are added, so that the saved balance includes them.
    player().saveSoulCoin(kFlush);
    ui::toast(ui::hub(), text(kReceipt, count()), {.stay = 1.5f});
    report(kBought);
}
