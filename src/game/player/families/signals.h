// Flags by which screens ask each other to refresh: one sets a flag, the other polls it, acts and clears it. None is
// saved.
#pragma once

#include <array>

/// The scenes that can be asked to pause.
namespace PauseOf {
enum Scene : int { Hub, Infinity, Varesh, Boss };
}

namespace family {

class Signals {
public:
    // Back from a battle: one flag each for the hub, the Varesh map and the free rewards.
    void setIsBattle(bool on) { battleForHub_ = on; }
    bool getIsBattle() const { return battleForHub_; }
    void setIsBattle1(bool on) { battleForVaresh_ = on; }
    bool getIsBattle1() const { return battleForVaresh_; }
    void setIsBattle2(bool on) { battleForFreeRewards_ = on; }
    bool getIsBattle2() const { return battleForFreeRewards_; }
    void setIsPvpBattle(bool on) { pvpStarted_ = on; }
    bool getIsPvpBattle() const { return pvpStarted_; }
    void setIsPvpInfinityBattle(bool on) { endlessPvpStarted_ = on; }
    bool getIsPvpInfinityBattle() const { return endlessPvpStarted_; }

    // In a battle
    void setHeroIsRun(bool on) { heroRunning_ = on; }
    bool getHeroIsRun() const { return heroRunning_; }
    void setIsPause(int scene, bool on) { pauseRequests_[scene] = on; }
    bool getIsPause(int scene) const { return pauseRequests_[scene]; }

    // Items and stones
    void setIsEnhanced(bool on) { itemEnhanced_ = on; }
    bool getIsEnhanced() const { return itemEnhanced_; }
    void setIsItemLock(bool on) { itemLockChanged_ = on; }
    bool getIsItemLock() const { return itemLockChanged_; }
    void setIsStoneLock(bool on) { stoneLockChanged_ = on; }
    bool getIsStoneLock() const { return stoneLockChanged_; }
    void setIsStoneReset(bool on) { stoneReset_ = on; }
    bool getIsStoneReset() const { return stoneReset_; }
    void setIsAutoUpgrade(bool on) { autoUpgradeRunning_ = on; }
    bool getIsAutoUpgrade() const { return autoUpgradeRunning_; }

    // The shop
    void setIsEnhanceRollPurchase(bool on) { enhanceRollsBought_ = on; }
    bool getIsEnhanceRollPurchase() const { return enhanceRollsBought_; }
    void setIsInAppPurchase(bool on) { purchaseCompleted_ = on; }
    bool getIsInAppPurchase() const { return purchaseCompleted_; }

    // Popups
    void setQuestGetRewards(bool on) { collectingQuestReward_ = on; }
    bool isQuestGetRewards() const { return collectingQuestReward_; }
    void setPopup(bool on) { popup_ = on; }
    bool getPopup() const { return popup_; }
    /// On from a start button's tap until the busy dialog opens.
    void setBtnTouchLock(bool on) { startButtonLocked_ = on; }
    bool getBtnTouchLock() const { return startButtonLocked_; }

private:
    bool battleForHub_ = false, battleForVaresh_ = false, battleForFreeRewards_ = false;
    bool pvpStarted_ = false, endlessPvpStarted_ = false;
    bool heroRunning_ = false;
    std::array<bool, 4> pauseRequests_{};
    bool itemEnhanced_ = false, itemLockChanged_ = false, stoneLockChanged_ = false, stoneReset_ = false;
    bool autoUpgradeRunning_ = false;
    bool enhanceRollsBought_ = false, purchaseCompleted_ = false;
    bool collectingQuestReward_ = false, popup_ = false, startButtonLocked_ = false;
};

}  // namespace family
