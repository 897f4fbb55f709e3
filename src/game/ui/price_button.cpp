/*
 * Switches one button between a price, a plain caption and a locked look. Each of these goes
 * through showCaption, which resets the picture, touch, icon and label, so the others set only
 * what differs.
 */
#include "game/ui/price_button.h"

#include "game/player/data_manager.h"

PriceButton::PriceButton(std::string picture) : picture_(std::move(picture)) {
    setPicture(picture_);
    setSoundName(kClickSound);
    icon_ = ui::place(Sprite::create()).at(ui::centre(-14)).hidden().addTo(this);
    label_ = ui::label("", FontSize::Medium).centred().outlined().addTo(this);
}

void PriceButton::showPrice(const std::string& icon, double amount) {
    showPrice(icon, player().setBigNum1(amount));
}

void PriceButton::showPrice(const std::string& icon, const ui::Text& amount) {
    showCaption(amount);
    // Held by its right edge, so a longer amount grows to the left.
    label_->setAnchorPoint(ui::kRight);
    label_->setPosition(ui::centre(18, -1).in(this));
    icon_->setPicture(icon);
    icon_->setVisible(true);
}

void PriceButton::showCaption(const ui::Text& caption) {
    setPicture(picture_);
    setTouchEnabled(true);
    icon_->setVisible(false);
    label_->setString(caption);
    label_->setAnchorPoint(ui::kCentre);
    label_->setPosition(ui::centre(0, -1).in(this));
}

void PriceButton::lock(const ui::Text& reason) {
    showCaption(reason);
    // Must follow showCaption, which puts back the normal picture and turns touches on.
    setPicture(ui::kRowDullButton);
    setTouchEnabled(false);
}
