/*
 * Puts five invisible buttons over a single star picture and keeps the last star tapped as the
 * rating. The confirm button stays hidden until that first tap; confirming toasts an answer, opens
 * the store page as well for five stars, and closes.
 */
#include "game/screens/options/popup_review.h"

#include "game/ui/frames.h"
#include "game/ui/hub.h"
#include "game/ui/message.h"
#include "game/ui/platform.h"

namespace {

constexpr TextId kOneStarAnswer{"main", 203};
constexpr TextId kRate{"main", 208};
constexpr TextId kQuestion{"main", 209};

constexpr int kMostStars = 5;

}  // namespace

void PopupReview::onInit() {
    lockBackKey();
    Sprite* board = ui::addSmallFrame(this, {.title = kRate, .cross = {}});
    stars_ = ui::sprite("review_star_bg.png").at(ui::centre(0, 10)).addTo(board);
    // Invisible: they only give each star its touch area.
    for (int stars = 1; stars <= kMostStars; ++stars) {
        // Stars sit 32 apart around the middle: star 1 at x -64, star 3 at 0, star 5 at 64.
        const ui::Spot star = ui::centre(-64, 10) + Vec2{32 * (stars - 1), 0};
        ui::button(ui::kCloseButton).opacity(0).onTop().at(star).onTap([=, this] { pick(stars); }).addTo(board);
    }
    confirm_ = ui::button(ui::kLongButton)
                   .caption(kRate, FontSize::Medium)
                   .hidden()
                   .at(ui::bottom(0, 26))
                   .onTap([this] { confirm(); })
                   .addTo(board);
    ui::label(kQuestion, FontSize::Large).color(ui::kSilver).outlined().centred().at(ui::centre(0, -30)).addTo(board);
}

void PopupReview::pick(int stars) {
    rating_ = stars;
    stars_->setPicture(formatText("review_star_%02d.png", stars));
    confirm_->setVisible(true);
}

void PopupReview::confirm() {
    if (rating_ == kMostStars) ui::openStorePage();
    // The answers are consecutive texts: one star reads row 203, five read 207. The rating is at
    // least 1 here, since pick reveals the button.
    ui::toast(ui::hub(), kOneStarAnswer + (rating_ - 1), {.stay = 1.5f, .fontSize = 9});
    close();
}
