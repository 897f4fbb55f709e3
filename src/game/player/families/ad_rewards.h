// What rewarded ads pay for: the hub's free reward, the roulette's spins, and the free draws, gold and dia.
#pragma once

#include <climits>

#include "game/player/families/server_status.h"
#include "game/player/stored.h"

namespace family {

/// Times are the server times from which cool-downs run. Count setters add their argument.
class AdRewards {
public:
    static constexpr int kMostDailyAds = 25;
    static constexpr int kDailySpins = 3;
    static constexpr int kFreeDrawSlotCount = 8;

    // The hub's ad button
    void initUnityAdsTime() { hubAdTime_.load(); }
    void saveUnityAdsTime() { hubAdTime_.save(); }
    void setUnityAdsTime(int time) { hubAdTime_.set(time); }
    int getUnityAdsTime() const { return hubAdTime_.get(); }
    void initUnityAdsRewardCount() { hubAdsInAll_.load(); }
    void saveUnityAdsRewardCount() { hubAdsInAll_.save(); }
    void setUnityAdsRewardCount(int more) { hubAdsInAll_.add(more); }
    int getUnityAdsRewardCount() const { return hubAdsInAll_.get(); }
    void initUnityAdsDailyCount() { hubAdsToday_.load(); }
    void saveUnityAdsDailyCount() { hubAdsToday_.save(); }
    void setUnityAdsDailyCount(int more) { addClamped(hubAdsToday_, more, INT_MIN, kMostDailyAds); }
    int getUnityAdsDailyCount() const { return hubAdsToday_.get(); }
    void resetUnityAdsDailyCount() { hubAdsToday_.set(0, kNoFlush); }
    /// Whether an ad has ever paid.
    void setIsUnityAds(bool paid) { hubAdPaid_.set(paid, kFlush); }
    bool getIsUnityAds() const { return hubAdPaid_.get(); }
    /// Ads watched to their end. The twentieth is thanked for and reported, once.
    void setRewardAdsSuccessCount(int more);
    int getRewardAdsSuccessCount() const { return adsCompleted_.get(); }

    // The roulette's spins. Every change, up or down, adds one to the matching total.
    void initRouletteCountNow() { spins_.load(); }
    void setRouletteCountNow(int more);
    void resetRouletteCountNow();
    int getRouletteCountNow() const { return spins_.get(); }
    void initRouletteCountUseTotal() { spinChanges_.load(); }
    void setRouletteCountUseTotal(int more) { spinChanges_.add(more); }
    int getRouletteCountUseTotal() const { return spinChanges_.get(); }
    void initRouletteAdsCount() { adSpins_.load(); }
    void setRouletteAdsCount(int more);
    void resetRouletteAdsCount() { adSpins_.set(kDailySpins); }
    int getRouletteAdsCount() const { return adSpins_.get(); }
    void initRouletteAdsCountTotal() { adSpinChanges_.load(); }
    void setRouletteAdsCountTotal(int more) { adSpinChanges_.add(more); }
    int getRouletteAdsCountTotal() const { return adSpinChanges_.get(); }
    void initAdmobAdsTime() { rouletteAdTime_.load(); }
    void saveAdmobAdsTime() { rouletteAdTime_.save(); }
    void setAdmobAdsTime(int time) { rouletteAdTime_.set(time); }
    int getAdmobAdsTime() const { return rouletteAdTime_.get(); }

    // Free rewards
    void initFreeGachaTime(int slot) { freeDrawTimes_[slot].load(); }
    void saveFreeGachaTime(int slot) { freeDrawTimes_[slot].save(); }
    void setFreeGachaTime(int slot, unsigned time) { freeDrawTimes_[slot].set(time); }
    unsigned getFreeGachaTime(int slot) const { return freeDrawTimes_.get(slot); }
    /// A new account has the three quick draws at once, and waits for those that take days.
    void startSlowFreeDraws(unsigned time);
    void initFreeGoldTime() { freeGoldTime_.load(); }
    void saveFreeGoldTime() { freeGoldTime_.save(); }
    void setFreeGoldTime(unsigned time) { freeGoldTime_.set(time); }
    unsigned getFreeGoldTime() const { return freeGoldTime_.get(); }
    void initFreeDiaTime() { freeDiaTime_.load(); }
    void saveFreeDiaTime() { freeDiaTime_.save(); }
    void setFreeDiaTime(unsigned time) { freeDiaTime_.set(time); }
    unsigned getFreeDiaTime() const { return freeDiaTime_.get(); }

    // Full-screen ads, which this build does not show. The host still calls the two hooks.
    void adLoadFull() {}
    void adShowFull() {}
    void addAdCount(int more);

private:
    Stored<int> hubAdTime_{"unityads_time", ServerStatus::kClockKept, kFlush};
    Stored<int> hubAdsInAll_{"unityads_reward_count", kNoFlush};
    Stored<int> hubAdsToday_{"unityads_daily_count", kFlush};
    SaveKey<bool> hubAdPaid_{"is_unityads"};
    SaveKey<int> adsCompleted_{"reward_suess_count"};
    SaveKey<bool> thanked_{"reward_plus"};
    Stored<int> spins_{"roulette_now_count", kFlush};
    Stored<int> spinChanges_{"roulette_count_use_total", kFlush};
    Stored<int> adSpins_{"roulette_ads_count", kFlush};
    Stored<int> adSpinChanges_{"roulette_ads_count_total", kFlush};
    Stored<int> rouletteAdTime_{"admob_ads_time", ServerStatus::kClockKept, kFlush};
    StoredArray<unsigned> freeDrawTimes_{"free_gacha_time_%02d", kFreeDrawSlotCount, ServerStatus::kClockKept, kFlush};
    Stored<unsigned> freeGoldTime_{"free_gold_time", ServerStatus::kClockKept, kFlush};
    Stored<unsigned> freeDiaTime_{"free_dia_time", ServerStatus::kClockKept, kFlush};
    int towardsFullScreenAd_ = 0;
};

}  // namespace family
