// Counts of what the player has done, most of them kept for the progress upload. Every setter adds its argument.
#pragma once

#include "game/player/stored.h"

namespace family {

class Tallies {
public:
    // Kills are counted in memory and saved when a battle ends.
    void initDeadMonEa() { kills_.load(); }
    void saveDeadMonEa() { kills_.save(); }
    /// Into the save without writing the file, for a caller that writes it at once anyway.
    void holdDeadMonEa() { kills_.save(kNoFlush); }
    void setDeadMonEa(int more) {
        if (more >= -kills_.get() && more <= kMostKills - kills_.get()) kills_.hold(kills_.get() + more);
    }
    int getDeadMonEa() const { return kills_.get(); }

    void initBossEnterCount() { bossEntries_.load(); }
    void setBossEnterCount(int more) { bossEntries_.add(more); }
    int getBossEnterCount() const { return bossEntries_.get(); }
    void initBossWeekEnterCount() { weeklyEntries_.load(); }
    void setBossWeekEnterCount(int more) { weeklyEntries_.add(more); }
    int getBossWeekEnterCount() const { return weeklyEntries_.get(); }

    // Purchases
    void initDiaGachaCount() { itemDraws_.load(); }
    void setDiaGachaCount(int more) { itemDraws_.add(more); }
    int getDiaGachaCount() const { return itemDraws_.get(); }
    void initDiaGachaCountGrocery() { materialDraws_.load(); }
    void setDiaGachaCountGrocery(int more) { materialDraws_.add(more); }
    int getDiaGachaCountGrocery() const { return materialDraws_.get(); }
    void initFreeGachaCount() { freeDraws_.load(); }
    void setFreeGachaCount(int more) { freeDraws_.add(more); }
    int getFreeGachaCount() const { return freeDraws_.get(); }
    void initVipPotionCount() { vipPotions_.load(); }
    void setVipPotionCount(int more) { vipPotions_.add(more); }
    int getVipPotionCount() const { return vipPotions_.get(); }
    void initEnhanceRollPurchseValue() { enhanceRolls_.load(); }
    void setEnhanceRollPurchseValue(int more) { enhanceRolls_.add(more); }
    int getEnhanceRollPurchseValue() const { return enhanceRolls_.get(); }

    // Absences paid, each counted in one of the two: as taken once from the answer that pays it, as doubled once its
    // double is paid
    void setOffLineRewardCount(int more) { offlineRewards_.add(more, kNoFlush); }
    int getOffLineRewardCount() const { return offlineRewards_.get(); }
    void setOffLineReward_AdMobCount(int more) { doubledRewards_.add(more, kNoFlush); }
    int getOffLineReward_AdMobCount() const { return doubledRewards_.get(); }

    // Counters of the first quests. A step out of range is ignored.
    void initQuestCastle() { castle_.load(); }
    void setQuestCastle(int more) { addOrRefuse(castle_, more, 0, 50); }
    int getQuestCastle() const { return castle_.get(); }
    void initQuestMonster() { monster_.load(); }
    void setQuestMonster(int more) { addOrRefuse(monster_, more, 0, 100); }
    int getQuestMonster() const { return monster_.get(); }
    void initQuestInfinity() { infinity_.load(); }
    void setQuestInfinity(int more) { addOrRefuse(infinity_, more, 0, 100); }
    int getQuestInfinity() const { return infinity_.get(); }
    void initGemEa() { gems_.load(); }
    void setGemEa(int kind, int more) { addOrRefuse(gems_[kind], more, 0, 99); }
    int getGemEa(int kind) const { return gems_.get(kind); }

private:
    static constexpr long long kMostKills = 199'999'998;

    Stored<int> kills_{"dead_monster_count", kFlush};
    Stored<int> bossEntries_{"boss_enter_count_total", kNoFlush};
    Stored<int> weeklyEntries_{"boss_week_enter_count_total", kNoFlush};
    Stored<int> itemDraws_{"item_dia_gacha_count", kNoFlush};
    Stored<int> materialDraws_{"grocery_dia_gacha_count", kNoFlush};
    Stored<int> freeDraws_{"free_gacha_count", kNoFlush};
    Stored<int> vipPotions_{"vip_potion_purchase_count", kNoFlush};
    Stored<int> enhanceRolls_{"enhance_roll_purchase_value", kNoFlush};
    SaveKey<int> offlineRewards_{"offline_reward_count"};
    SaveKey<int> doubledRewards_{"offline_reward_admob_count"};
    Stored<int> castle_{"quest_castle", kFlush};
    Stored<int> monster_{"quest_monster", kFlush};
    Stored<int> infinity_{"quest_infinity", kFlush};
    StoredArray<int> gems_{"quest_gem_ea_%02d", 5, kFlush};
};

}  // namespace family
