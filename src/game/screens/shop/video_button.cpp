/*
 * Runs a button that pays a reward for a video and then rests for 600 seconds. A tap goes to
 * take(), which checks the day's allowance, the cool-down and the server's time, in that order,
 * before it claims the reward. The texts, the allowance and the saved time all come from the
 * Offer.
 */
#include "game/screens/shop/video_button.h"

#include "engine/host/device.h"
#include "game/core/static_class.h"
#include "game/player/data_manager.h"
#include "game/screens/hub/ad_rewards.h"
#include "game/screens/shop/shop_texts.h"
#include "game/ui/hub.h"
#include "game/ui/message.h"

namespace {

constexpr int kCoolDownSeconds = 600;

}  // namespace

VideoButton::VideoButton(const Offer& offer) : offer_(offer) {
    setPicture(offer.picture);
    setSoundName(kClickSound);
    setTapListener([this] { take(); });
    ui::label(offer.caption, FontSize::Medium).outlined().at(ui::centre(0, offer.captionLift)).addTo(this);
    count_ = ui::label("", FontSize::Small).outlined().at(ui::centre(0, 6)).addTo(this);
    time_ = ui::label("", FontSize::Medium).outlined().at(ui::centre(0, -15)).addTo(this);

    const auto onOver = [this] {
        time_->setVisible(false);
        setUsable(true);
    };
    coolDown_ = CoolDown::addTo(this, {.seconds = kCoolDownSeconds,
                                       .begunAt = offer.lastTime,
                                       .store = offer.storeTime,
                                       .onCount = [this](int left) { showTime(left); },
                                       .onOver = onOver});
    showTime(coolDown_->secondsLeft());
    // Grey from the start, even with no time left; onOver or enableIfRested() makes it usable.
    setUsable(false);
}

void VideoButton::enableIfRested() {
    if (coolDown_->secondsLeft() <= 0) setUsable(true);
}

void VideoButton::draw() {
    C_Button::draw();
    // Asked for at each drawing, so the count follows leftToday() without being told of a change.
    count_->setString(text(offer_.countLine, offer_.leftToday()));
}

void VideoButton::take() {
    // With leftToday() at 0 a tap is answered even during the wait; with 1 or more, a tap during
    // the wait does nothing.
    if (offer_.leftToday() < 1) return ui::toast(ui::hub(), offer_.noneLeft, {.box = {150, 30}});
    if (coolDown_->secondsLeft() > 0) return;
    // As every offer that needs the server: a clock that reads 0 tells no wait.
    if (!player().tellsTime()) return ui::toast(ui::hub(), shop::kOffline, {.box = {200, 50}});
    // The cool-down begins in the callback handed over here, not in the lines that follow.
    if (!claimAdReward(offer_.reward, [this] { coolDown_->begin(); }))
        return service<MessageBoxes>().show(text(offer_.noVideoTitle), text(offer_.noVideo));

    if (!player().goldTicketSparesVideos()) confirmVideoToTesters();
    showTime(coolDown_->secondsLeft());
    setUsable(false);
}

void VideoButton::showTime(int seconds) {
    time_->setString(C_STATIC_CLASS::timeLeft(seconds, C_STATIC_CLASS::Countdown::Minutes));
    time_->setVisible(true);
}
