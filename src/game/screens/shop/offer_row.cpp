/*
 * Turns the offer that a row declares into its labels and button, and carries out the purchase.
 * build() makes the parts once and applies the fixed look; setExplain() later rewrites only the
 * texts and the button. A tap goes through buy(), which asks for a fresh offer, tests its needs,
 * puts the question if there is one, and lets the player data take the diamonds and run `give`.
 */
#include "game/screens/shop/offer_row.h"

#include "game/items/item_manager.h"
#include "game/items/stone_manager.h"
#include "game/player/data_manager.h"
#include "game/ui/effects.h"
#include "game/ui/hub.h"
#include "game/ui/label_room.h"
#include "game/ui/message.h"

void OfferRow::build() {
    const Offer first = offer();
    addFace(first.face);
    badge_->getParent()->setVisible(!first.face.badge.empty());
    tag_ = ui::label("", FontSize::Medium).outlined().at(ui::centre(0, -8)).addTo(picture_);
    button_ = addButton([this] { buy(); });
    heading_ = ui::label("", FontSize::Small).outlined().at(ui::centre(0, 8)).addTo(button_);
    // The order matters: the look needs the tag that was just made, and decorate() may measure or
    // adjust texts that show() has filled in.
    applyLook(first.look);
    show(first);
    decorate();
}

void OfferRow::applyLook(const Look& look) {
    if (look.sticker) ui::sticker(look.sticker).scale(0.2f).at(ui::centre(0, 16)).onTop().addTo(picture_);
    badge_->setFontSize(ui::TextSize(look.badgeSize).points);
    // Some rows repeat their whole name on the bar.
    constexpr float kBadgeRoom = 41;
    // Fitted after the font size is set, since the width depends on it. show() does not touch the
    // badge, so this one fitting lasts as long as the row.
    ui::keepWithin(badge_, kBadgeRoom, look.badgeSize);
    tag_->setColor(look.tagColor);

    const auto narrow = [language = player().getLangType()](Label* label, const Narrowing& to) {
        const float scale = language == NAMEINFO::kKorean     ? to.korean
                            : language == NAMEINFO::kEnglish  ? to.english
                            : language == NAMEINFO::kJapanese ? to.japanese
                                                              : 0;
        // Zero stands for both a language without an entry and an entry left unset; either way the
        // label keeps its scale.
        if (scale > 0) label->setScaleX(scale);
    };
    narrow(title_, look.title);
    narrow(description_, look.description);
    narrow(value_, look.value);
    // Comes after the narrowing, which would overwrite it: a scale of 0.9 with a squeeze of 0.05
    // ends at 0.85.
    value_->setScaleX(value_->getScaleX() - look.valueSqueeze);
}

void OfferRow::setExplain() {
    show(offer());
}

void OfferRow::show(const Offer& offer) {
    title_->setString(offer.face.title);
    description_->setString(offer.face.description);
    value_->setString(offer.face.value);
    tag_->setString(offer.tag);
    // A row without a BuyButton keeps whatever it has drawn on the button itself.
    if (offer.button) showButton(*offer.button);
}

void OfferRow::showButton(const BuyButton& button) {
    heading_->setString(button.heading);
    if (button.price.empty()) {
        button_->showCaption(button.caption);
        button_->label()->setScale(0.9f);
    } else {
        button_->showPrice("popup_diamond.png", button.price);
        // A heading pushes the price down to make room: the icon sits at -4 and the number at -5,
        // instead of 0 and -1.
        const float y = button.heading.empty() ? 0 : -4;
        button_->icon()->setPosition(ui::centre(-14, y).in(button_));
        button_->label()->setPosition(ui::centre(18, y - 1).in(button_));
    }
    button_->setPicture(button.picture);
}

void OfferRow::refuse(TextId reason) const {
    ui::toast(layer(), reason, {.fontSize = 9});
}

// Stops at the first need that fails, so the player is told one reason at a time. Nothing is taken
// or changed here.
bool OfferRow::accepts(const Needs& needs) const {
    // A clock that reads 0, as after a failed request, is no connection either: no wait or day can be told by it.
    if (needs.server && !player().tellsTime()) {
        refuse(shop::kOffline);
    } else if (player().getDia() < needs.diamonds) {
        refuse(needs.tooFewDiamonds);
    } else if (!itemManager().hasRoomFor(needs.itemRoom) || !stoneManager().hasRoomFor(needs.stoneRoom)) {
        refuse(needs.noRoom);
    } else {
        return true;
    }
    return false;
}

void OfferRow::buy() {
    const Offer chosen = offer();
    if (!accepts(chosen.needs)) return;
    // Price and goods are copied out of the offer, because the dialog may be answered after buy()
    // has returned and `chosen` is gone. Both come from the same offer that the question
    // described.
    const auto settle = [price = chosen.needs.diamonds, give = chosen.give] {
        player().buy(Currency::Dia, price, give);
    };
    if (!chosen.question) return settle();
    ui::confirm(ui::hub(), chosen.question->dialog, chosen.question->yes, chosen.question->no, settle);
}
