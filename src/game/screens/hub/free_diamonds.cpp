/*
 * Ties the video offer to a button and to a cool-down whose start time is kept in the player
 * state. The constructor, the cool-down's callbacks, take and the recount all finish in show,
 * which sets touch, opacity and label together so that they agree.
 */
#include "game/screens/hub/free_diamonds.h"

#include "game/core/static_class.h"
#include "game/player/data_manager.h"
#include "game/screens/hub/ad_rewards.h"
#include "game/ui/cool_down.h"
#include "game/ui/message.h"

namespace {

constexpr TextId kNoVideo{"main", 199};
constexpr TextId kOffline{"main", 214};
constexpr int kCoolDownSeconds = 600;

}  // namespace

FreeDiamonds* FreeDiamonds::addTo(C_Button* button, Node* hub) {
    return ui::place(make<FreeDiamonds>(button, hub)).at(ui::centre()).addTo(button);
}

FreeDiamonds::FreeDiamonds(C_Button* button, Node* hub)
    : button_(button), hub_(hub), time_(ui::label("", FontSize::Medium).outlined().addTo(this)) {
    coolDown_ = CoolDown::addTo(this, {.seconds = kCoolDownSeconds,
                                       .begunAt = [] { return player().getUnityAdsTime(); },
                                       .store = [](int now) { player().setUnityAdsTime(now); },
                                       .onCount = [this](int left) { show(left); },
                                       .onOver = [this] { show(0); }});
    // The label starts out empty, so the present state is drawn once here.
    show(coolDown_->secondsLeft());
}

void FreeDiamonds::take() {
    // A clock that reads 0, as just back from the background, is no connection either: the wait would be stamped at a
    // clock that lies as far behind as the game was away.
    if (!player().tellsTime()) return ui::toast(hub_, kOffline, {.stay = 1.5f});
    // Handed to claimAdReward instead of run here, so the early return above leaves both the count
    // and the cool-down alone.
    const auto spend = [this] {
        player().setUnityAdsDailyCount(1);
        coolDown_->begin();
    };
    if (!claimAdReward(AdReward::Hub, spend)) return ui::toast(hub_, kNoVideo, {.stay = 1.5f});
    show(coolDown_->secondsLeft());
}

void FreeDiamonds::setUnityAdsTimeCheck() {
    coolDown_->recount();
    show(coolDown_->secondsLeft());
}

void FreeDiamonds::show(int secondsLeft) {
    // Only exactly 0 is ready. With 600 left the button ignores touches, fades to 150 and shows
    // the time.
    const bool ready = secondsLeft == 0;
    button_->setTouchEnabled(ready);
    button_->setOpacity(ready ? 255 : 150);
    time_->setVisible(!ready);
    time_->setString(C_STATIC_CLASS::timeLeft(secondsLeft, C_STATIC_CLASS::Countdown::Minutes));
}
