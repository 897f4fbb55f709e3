#include "game/player/families/ad_rewards.h"

namespace family {
namespace {
constexpr int kCountPerFullScreenAd = 10;
}

void AdRewards::setRouletteCountNow(int more) {
    spins_.add(more);
    setRouletteCountUseTotal(1);
}

void AdRewards::resetRouletteCountNow() {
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
