/*
 * Counts ads watched and roulette spins in saved fields, where each change of spins also moves a
 * running total by one. Reaching 20 finished ads gives thanks once, and 10 counted ads trigger the
 * full-screen hook.
 */
#include "game/player/families/ad_rewards.h"

#include "engine/host/device.h"
#include "game/player/families/host_calls.h"

namespace family {
namespace {
constexpr int kCountPerFullScreenAd = 10;
constexpr int kAdsForThanks = 20;
constexpr int kSlowFreeDraws[] = {3, 4, 5};
}  // namespace

void AdRewards::setRewardAdsSuccessCount(int more) {
    adsCompleted_.add(more, kFlush);
    // The saved flag, not a test for exactly 20, keeps this to one time, so a step from 19 to 21
    // still counts.
    if (adsCompleted_.get() < kAdsForThanks || thanked_.get()) return;
    thanked_.set(true, kFlush);
    engine::service<engine::MessageBoxes>().show("Thank you", "You have watched 20 videos.");
    HostCalls::jniString("logEvent", "reward_plus");
}

void AdRewards::startSlowFreeDraws(unsigned time) {
    for (const int slot : kSlowFreeDraws) setFreeGachaTime(slot, time);
}

void AdRewards::setRouletteCountNow(int more) {
    spins_.add(more);
    setRouletteCountUseTotal(1);
}

void AdRewards::resetRouletteCountNow() {
    // Only tops up: 1 spin becomes 3, while 5 stay 5.
    if (spins_.get() < kDailySpins) spins_.set(kDailySpins);
}

void AdRewards::setRouletteAdsCount(int more) {
    adSpins_.add(more);
    setRouletteAdsCountTotal(1);
}

void AdRewards::addAdCount(int more) {
    towardsFullScreenAd_ += more;
    adLoadFull();
    if (towardsFullScreenAd_ < kCountPerFullScreenAd) return;
    adShowFull();
    towardsFullScreenAd_ = 0;
}

}  // namespace family
