/*
 * Lets the player pick a number of enhance rolls and pays for them in diamonds. The base class
 * runs the picker and calls accept, which checks the price, buys, shows a message and reports
 * kBought.
 */
#include "game/screens/forge/popup_enhance_roll_buy.h"

#include "game/player/data_manager.h"
#include "game/ui/dialog.h"
#include "game/ui/hub.h"
#include "game/ui/message.h"
#include "game/ui/trade.h"

namespace {

constexpr TextId kRollCount{"pop_package", 74};
constexpr TextId kRollPrice{"pop_package", 75};
constexpr TextId kRollTitle{"pop_package", 80};
constexpr TextId kLeftBlurb{"pop_package", 84};
constexpr TextId kRightBlurb{"pop_package", 86};
constexpr TextId kBoughtMessage{"pop_package", 88};

constexpr double kDiamondsPerRoll = 2;

}  // namespace

void PopupEnhanceRollBuy::onInit() {
    addGoods({.title = kRollTitle,
              .icon = "enhance_roll_buy.png",
              .iconScale = 0.9f,
              .owned = player().getEnhanceRoll(),
              .left = {kLeftBlurb, kLeftBlurb + 1, FontSize::Medium},
              .right = {kRightBlurb, kRightBlurb + 1, FontSize::Medium}});
    // At 2 diamonds a roll, the price runs from 200 for the least to 20,000 for the most.
    addStepper({.least = 100, .most = 10'000, .step = 100}, {.caption = kRollCount});
    addPriceBar({.caption = kRollPrice, .unitPrice = kDiamondsPerRoll});
    addButtons({.accept = TradeText::Buy, .cancel = TradeText::Cancel});
}

void PopupEnhanceRollBuy::popCallback_Sell(Custom_Pop* box) {
    ui::relayAnswer(box, this, kBought);
}

void PopupEnhanceRollBuy::accept() {
    const double price = kDiamondsPerRoll * count();
    // Exactly the price is enough. A refusal returns here, before anything is charged or reported.
    if (player().getDia() < price) return refuse();

    // The rolls are granted inside the purchase, so that they are tied to the payment.
    player().buy(Currency::Dia, price, [this] {
        player().setEnhanceRollPurchseValue(static_cast<int>(count()));
        player().addEnhanceRoll(count(), false);
    });
    // Shown on the hub, so the message does not depend on this popup, which reports its end next.
    ui::toast(ui::hub(), text(kBoughtMessage, count()), {.stay = 1.5f});
    report(kBought);
}
