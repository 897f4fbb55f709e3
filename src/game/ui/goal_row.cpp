/*
 * Builds the parts of a goal's row on its background and updates them as the goal advances.
 * addGauge must come before setBarPercent, and addClaimButton before showButton, since these use
 * the nodes made there.
 */
#include "game/ui/goal_row.h"

#include <algorithm>

void GoalRow::addClaimButton(std::function<void()> onTap, float captionLift) {
    button_ = ui::button(ui::kRowPlumButton)
                  .caption("", FontSize::Medium, captionLift)
                  .at(ui::centre(81))
                  .onTap(std::move(onTap))
                  .addTo(background_);
}

Sprite* GoalRow::addPicture(const std::string& picture, float scale) {
    picture_ = ui::button(picture).inert().scale(scale).at(ui::left(24)).addTo(background_);
    return addNameBar();
}

void GoalRow::addGauge() {
    strip_ = ui::sprite("popup_back_bg.png").at(ui::bottom(-5, 8)).addTo(background_);
    gauge_ = ui::gauge("popup_back_gage.png").at(ui::bottom(-5, 8)).addTo(background_);
    value_ = ui::label("", FontSize::Medium).outlined().at(ui::bottom(0, 8)).addTo(background_);
}

// Clamps before the cast to float, so progress past the goal shows a full bar: 250 becomes 100,
// and -5 becomes 0.
void GoalRow::setBarPercent(long long percent) {
    gauge_->setPercentage(static_cast<float>(std::clamp(percent, 0LL, 100LL)));
}

void GoalRow::showButton(const Captions& captions, bool reached, bool claimed) {
    const bool claimable = reached && !claimed;
    button_->setPicture(claimable ? ui::kRowButton : ui::kRowDullButton);
    // Only a goal reached and not yet claimed takes a tap, which keeps a reward from being claimed
    // twice from here.
    button_->setTouchEnabled(claimable);
    button_->setTitleText(text(claimed ? captions.claimed : reached ? captions.reached : captions.open));
}
