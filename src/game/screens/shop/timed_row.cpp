/*
 * Puts a cool-down on a shop row: while it runs the button is locked and shows the time left, and
 * when it is over the button gets its caption, picture and video mark. The subclass sets the terms
 * through wait(), which is asked anew at each step that needs them. build() must come before
 * rest(), which restarts the cool-down made there.
 */
#include "game/screens/shop/timed_row.h"

#include "game/core/build_settings.h"
#include "game/core/static_class.h"
#include "game/player/data_manager.h"
#include "game/screens/hub/ad_rewards.h"
#include "game/screens/options/switches.h"
#include "game/ui/cool_down.h"
#include "game/ui/hub.h"
#include "game/ui/message.h"

namespace {

constexpr TextId kNoVideo{"main", 199};
constexpr TextId kWatchVideo = shop::shopText(77);

}  // namespace

void TimedRow::build() {
    OfferRow::build();
    videoMark_ = ui::label(kWatchVideo, FontSize::Small).outlined().at(ui::centre(0, 9)).addTo(button_);
    const Wait terms = wait();
    coolDown_ = CoolDown::addTo(this, {.seconds = buildSettings::isTestMode() ? 1 : terms.seconds,
                                       .begunAt = terms.begunAt,
                                       .store = terms.store,
                                       .onCount = [this](int left) { showTime(left); },
                                       .onOver = [this] { showReady(); }});
    // The row starts out locked even if no time is left; showReady() is reached only through
    // onOver.
    showWaiting();
}

bool TimedRow::watchVideo(int reward) {
    if (claimAdReward(reward)) return true;
    ui::toast(ui::hub(), kNoVideo, {.stay = 1.5f});
    return false;
}

void TimedRow::rest() {
    // Begun first, because showWaiting() reads secondsLeft() at once and would otherwise show the
    // old wait.
    coolDown_->begin();
    showWaiting();
    const Wait terms = wait();
    remindPlayer(terms.reminder, terms.seconds, terms.reminderId);
}

void TimedRow::showWaiting() {
    videoMark_->setVisible(false);
    showTime(coolDown_->secondsLeft());
}

void TimedRow::showTime(int seconds) {
    button_->lock(C_STATIC_CLASS::timeLeft(seconds, C_STATIC_CLASS::Countdown::Hours));
}

void TimedRow::showReady() {
    const Wait terms = wait();
    button_->showCaption(terms.ready);
    button_->setPicture(terms.byVideo ? ui::kRowBlueButton : ui::kRowButton);
    videoMark_->setVisible(terms.byVideo);
}
