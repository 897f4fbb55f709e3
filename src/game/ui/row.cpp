/*
 * Builds the common pieces of a list row on a background sprite and plays the effects over it.
 * setSlot creates the background and then calls build; the add methods hang their pieces on that
 * background, so they need it to exist. Tapping the picture needs addFace first, which makes the
 * picture.
 */
#include "game/ui/row.h"

#include "engine/actions/actions.h"
#include "game/player/data_manager.h"
#include "game/ui/effects.h"

void Row::setSlot(int index) {
    index_ = index;
    background_ = ui::sprite(backgroundPicture_).addTo(this);
    build();
}

void Row::addFace(const Face& face) {
    const Style& style = face.style;
    // Kept for setLevelupEffect, which runs later without the style at hand.
    flashes_ = style.levelUpFlash;

    picture_ = ui::button(face.picture).inert().at(ui::left()).addTo(background_);
    // A picture 40 wide is placed at 40 / 2 + 1 = 21, half its width and 1 more from the left.
    picture_->setPositionX(picture_->getContentSize().width / 2 + 1);
    auto* bar = ui::sprite("popup_name_bar.png").at(ui::centre(0, -18)).addTo(picture_);
    badge_ = ui::label(face.badge, FontSize::Medium).outlined().at(ui::centre(0, -0.5f)).addTo(bar);

    title_ = ui::label(face.title, FontSize::Large)
                 .color(style.title)
                 .anchor(ui::kLeft)
                 .at(ui::centre(style.textX, 11))
                 .addTo(background_);
    if (style.outlinedTitle) title_->enableOutline();
    description_ = ui::label(face.description, FontSize::Small)
                       .color(style.description)
                       .anchor(ui::kTopLeft)
                       .at(ui::centre(style.textX, style.descriptionY))
                       .addTo(background_);

    strip_ = ui::sprite("popup_back_bg.png").at(ui::bottom(-5, 8)).addTo(background_);
    value_ = ui::label(face.value, FontSize::Medium)
                 .color(ui::kMint)
                 .outlined()
                 .anchor(ui::kLeft)
                 .at(ui::bottom(style.valueX, 8))
                 .addTo(background_);
}

Sprite* Row::addNameBar() {
    return ui::sprite("popup_name_bar.png").at(ui::left(24, -18)).addTo(background_);
}

void Row::addNote(const ui::Text& words) {
    constexpr Color kNoteColor{255, 156, 0};
    ui::label(words, FontSize::Small)
        .color(kNoteColor)
        .anchor(ui::kTopLeft)
        .at(ui::centre(-58, -13))
        .addTo(background_);
}

Label* Row::addRibbon(const ui::Text& words, FontSize size) {
    auto* ribbon = ui::sprite("potion_number.png").at(ui::topLeft(14, -8)).addTo(background_);
    // The label is returned, not the ribbon, so the caller can change the words later.
    return ui::label(words, size).outlined().at(ui::centre(-3)).addTo(ribbon);
}

void Row::onPictureTap(std::function<void()> action) {
    // addFace makes the picture inert, so touches have to be turned on along with the listener.
    picture_->setTouchEnabled(true);
    picture_->setTapListener(std::move(action));
}

PriceButton* Row::addButton(std::function<void()> onTap, const std::string& picture) {
    auto* button = ui::place(make<PriceButton>(picture)).at(ui::centre(81)).addTo(background_);
    button->setTapListener(std::move(onTap));
    return button;
}

void Row::setLevelupEffect() {
    // A row without a face has no picture, so the words rise over the background instead.
    Node* stage = picture_ ? static_cast<Node*>(picture_) : background_;
    if (flashes_) flash();
    // Each call adds a label of its own, which removes itself after 0.5 + 0.2 = 0.7 seconds, so
    // quick level-ups may overlap.
    const Action rise =
        act::sequence({act::easeIn(act::moveBy(0.5f, {0, 5}), 5), act::fadeOut(0.2f), act::removeSelf()});
    ui::label("LEVEL UP!", FontSize::Small).outlined().at(ui::centre(0, -2)).run(rise).addTo(stage);
}

void Row::flash() {
    // Made on first use: the hub builds well over a hundred rows.
    if (!flash_) flash_ = ui::skeleton("ui/spine/level_up/effect_02").timeScale(1.5f).scale(0.2f).addTo(picture_);
    // The same skeleton plays again at each level-up, once and without looping.
    flash_->setAnimation(1, "idle", false);
}

void Row::setGoldEffect() {
    // The amount hangs on the coin, so it rises with the coin and is removed with it after 0.7
    // seconds.
    const Action rise = act::sequence(
        {act::easeIn(act::moveBy(0.5f, {4, 10}), 5), act::delay(0.1f), act::fadeOut(0.1f), act::removeSelf()});
    auto* coin = ui::sprite("popup_gold.png").scale(0.75f).at(ui::bottom(-52, 8)).run(rise).addTo(background_);
    // The income is looked up by the slot's index at the moment of the call, so setSlot must have
    // set it.
    const std::string income = player().setBigNum1(player().getVareshGetGoldSum(index_));
    ui::label("+ " + income, FontSize::Medium).outlined().anchor(ui::kLeft).at(ui::right(5)).addTo(coin);
}
