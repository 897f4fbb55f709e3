#include "game/screens/hub/free_diamonds.h"

#include "game/core/static_class.h"
#include "game/player/data_manager.h"
#include "game/screens/hub/ad_rewards.h"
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
    setUnityAdsTimeCheck();
    schedule(&FreeDiamonds::updateAds, 1);
}

void FreeDiamonds::take() {
    if (!player().getIsServerConnect()) return ui::toast(hub_, kOffline, {.stay = 1.5f});
    if (!claimAdReward(AdReward::Hub)) return ui::toast(hub_, kNoVideo, {.stay = 1.5f});
    startCoolDown();
}

void FreeDiamonds::startCoolDown() {
    player().setUnityAdsDailyCount(1);
    player().setUnityAdsTime(player().getServerTime());
    setUnityAdsTimeCheck();
}

void FreeDiamonds::setUnityAdsTimeCheck() {
    secondsLeft_ = player().coolDownLeft(kCoolDownSeconds, player().getUnityAdsTime());
    show();
}

void FreeDiamonds::updateAds() {
    if (secondsLeft_ == 0) return;
    --secondsLeft_;
    show();
}

void FreeDiamonds::show() {
    const bool ready = secondsLeft_ == 0;
    button_->setTouchEnabled(ready);
    button_->setOpacity(ready ? 255 : 150);
    time_->setVisible(!ready);
    time_->setString(C_STATIC_CLASS::intToTimeFormat(secondsLeft_));
}
