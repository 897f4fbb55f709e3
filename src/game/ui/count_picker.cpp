/*
 * Builds the popup onto one board and keeps the count that the plus and minus buttons move and the
 * prices follow. `addGoods` makes the board that the other parts are added to, so it has to come
 * first. The stepper and the price bars can follow in either order, because each ends by writing
 * the prices anew.
 */
#include "game/ui/count_picker.h"

#include "game/core/static_class.h"
#include "game/ui/frames.h"
#include "game/ui/hub.h"
#include "game/ui/label_room.h"
#include "game/ui/message.h"
#include "game/ui/trade.h"

void CountPickerPopup::addGoods(const Goods& goods) {
    board_ = ui::addSmallFrame(this, {.title = goods.title, .picture = "popup_small_a.png"});
    describeGoods(board_, goods);
}

void CountPickerPopup::describeGoods(Node* board, const Goods& goods) {
    ui::sprite(goods.icon).scale(goods.iconScale).at(ui::centre(0.5f, 15)).addTo(board);
    ui::bitmapLabel(formatText("x%.0f", goods.owned)).scale(goods.ownedScale).at(goods.ownedAt).addTo(board);
    addBlurb(board, goods.left, -73);
    addBlurb(board, goods.right, 73);
}

void CountPickerPopup::addBlurb(Node* board, const Blurb& blurb, float x) {
    ui::label(blurb.heading, FontSize::Medium).color(ui::kBeige).outlined().at(ui::centre(x, 48)).addTo(board);
    ui::label(blurb.body, blurb.bodySize).color(ui::kBeige).outlined().centred().at(ui::centre(x, 15)).addTo(board);
}

void CountPickerPopup::addStepper(const Range& range, const Stepper& stepper) {
    range_ = range;
    count_ = range.least;
    auto caption = stepper.captionAbove
                       ? ui::label(stepper.caption, FontSize::Small).at(stepper.at + Vec2{0, 9})
                       : ui::label(stepper.caption, FontSize::Medium).anchor(ui::kLeft).at(stepper.at + Vec2{-60, 0});
    caption.color(stepper.captionColor).outlined().addTo(board_);

    // With a reach of 25, minus stands 25 left of the count and plus 25 right of it.
    const Vec2 reach{stepper.reach, 0};
    countLabel_ = ui::label(withCommas(count_), FontSize::Medium)
                      .color(stepper.countColor)
                      .outlined()
                      .at(stepper.at)
                      .addTo(board_);
    ui::button("potion_minus.png")
        .scale(0.6f)
        .at(stepper.at + -reach)
        .onHold([this] { return step(-1); })
        .addTo(board_);
    ui::button("potion_plus.png").scale(0.6f).at(stepper.at + reach).onHold([this] { return step(1); }).addTo(board_);
    showPrices();
}

void CountPickerPopup::addPriceBar(const PriceBar& bar) {
    Label* price = ui::addPriceBox(board_, {.caption = bar.caption,
                                            .captionColor = bar.captionColor,
                                            .icon = bar.icon,
                                            .amountColor = bar.priceColor,
                                            .at = bar.at});
    prices_.push_back({price, bar.unitPrice});
    showPrices();
}

// The accept button does not close the popup; that is left to the subclass's `accept`.
void CountPickerPopup::addButtons(const Buttons& buttons) {
    ui::button(buttons.acceptPicture)
        .caption(buttons.accept)
        .at(ui::bottom(-30, buttons.y))
        .onTap([this] { accept(); })
        .addTo(board_);
    ui::button(ui::kGreyButton)
        .caption(buttons.cancel)
        .at(ui::bottom(30, buttons.y))
        .onTap([this] { close(); })
        .addTo(board_);
}

void CountPickerPopup::refuse(TextId reason) {
    // Shown on the hub rather than on this popup, which closes right after.
    ui::toast(ui::hub(), reason, ui::kTradeMessage);
    close();
}

// Returns whether the count moved. False also ends the repeat of a held button, so the message at
// either end comes once per hold.
bool CountPickerPopup::step(int direction) {
    const double next = count_ + direction * range_.step;
    // A step past an end is refused whole, not shortened to reach it: with a least of 1, a most of
    // 10 and a step of 4, the count goes 1, 5, 9 and stays there.
    if (next < range_.least || next > range_.most) {
        ui::toast(ui::hub(), direction < 0 ? range_.atLeast : range_.atMost, {.stay = 0.5f, .fontSize = 9});
        return false;
    }
    count_ = next;
    countLabel_->setString(formatText("%.0f", count_));
    showPrices();
    return true;
}

void CountPickerPopup::showPrices() {
    // The box's room right of its icon.
    constexpr float kRoom = 52;
    for (const auto& [label, unit] : prices_) {
        // The total, not the unit price: 150 each for a count of 10 is 1500. More digits need more
        // room, so the width is checked after every change.
        label->setString(withCommas(unit * count_));
        ui::keepWithin(label, kRoom);
    }
}
