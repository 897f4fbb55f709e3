/*
 * Draws a currency box that fetches its own amount, so that no one has to tell it about a change.
 * A `BarLook` supplies the function that reads the amount, and each `draw` calls it, rewrites the
 * label if the number differs and fits it beside the icon. The builder's steps move or replace the
 * parts of a finished bar, and the next `draw` allows for that.
 */
#include "game/ui/currency_bar.h"

#include "game/core/static_class.h"
#include "game/player/data_manager.h"
#include "game/ui/label_room.h"

namespace ui {
namespace {

constexpr const char* kWideBox = "popup_top_gold_bg.png";
constexpr const char* kNarrowBox = "popup_top_diamond_bg.png";

}  // namespace

const BarLook kGoldBar{[] { return player().shown(Currency::Gold); }, kWideBox, "popup_top_gold.png"};
const BarLook kDiamondBar{[] { return player().shown(Currency::Dia); }, kNarrowBox, "popup_top_diamond.png", 1, 15};
const BarLook kSoulStoneBar{[] { return player().shown(Currency::SoulStone); }, kWideBox, "stone.png", 1.5f, 35};
const BarLook kSoulCoinBar{[] { return player().shown(Currency::SoulCoin); }, kWideBox, "stone_coin.png", 1.4f};
const BarLook kGuildCoinBar{[] { return player().shown(Currency::GuildCoin); }, kNarrowBox, "popup_top_guild.png", 1,
                            15};
const BarLook kEnhanceRollBar{[] { return player().shown(Currency::EnhanceRoll); }, kNarrowBox, "upgrade_top.png", 1,
                              15};
// The cast makes the lambda return a double, without which it would not convert to the function
// pointer in `BarLook`.
const BarLook kVipPotionBar{[] { return static_cast<double>(player().getVipPotionValue()); }, kNarrowBox,
                            "vip_potion_01.png", 0.4f, 15};

CurrencyBar::CurrencyBar(const BarLook& look) : amount_(look.amount) {
    setPicture(look.box);
    icon_ = sprite(look.icon).scale(look.iconScale).at(left(4)).onTop().addTo(this);
    label_ = ui::label("", FontSize::Medium).anchor(kRight).at(centre(look.amountEnd)).addTo(this);
    CurrencyBar::draw();
}

void CurrencyBar::draw() {
    const double amount = amount_() - heldBack_;
    // `shown_` starts at -1, so an amount of 0 is written at the first draw too.
    if (std::exchange(shown_, amount) != amount) label_->setString(withCommas(amount));

    // A long amount is narrowed, so that its first digits do not slip under the icon. Both may have been moved since
    // the amount last changed.
    constexpr float kIconRadius = 9;
    // The label is anchored at its right end, so its x is where the amount stops. With that at 70
    // and the icon at 4, the room is 70 - 4 - 9 = 57.
    const float room = label_->getPosition().x - icon_->getPosition().x - kIconRadius;
    keepWithin(label_, room);
}

CurrencyBarBuilder& CurrencyBarBuilder::iconAt(float x) {
    node_->icon()->setPositionX(x);
    return *this;
}

CurrencyBarBuilder& CurrencyBarBuilder::icon(const std::string& picture, float scale) {
    node_->icon()->setPicture(picture);
    node_->icon()->setScale(scale);
    return *this;
}

CurrencyBarBuilder& CurrencyBarBuilder::amountAt(Spot end) {
    // Worked out within the bar itself, so it does not depend on where the bar is added.
    node_->label()->setPosition(end.in(node_));
    return *this;
}

CurrencyBarBuilder& CurrencyBarBuilder::plus(std::function<void()> action, float inset) {
    button("main_top_plus.png").at(right(-inset)).onTap(std::move(action)).addTo(node_);
    return *this;
}

CurrencyBarBuilder currencyBar(const BarLook& look) {
    return CurrencyBarBuilder(make<CurrencyBar>(look));
}

}  // namespace ui
