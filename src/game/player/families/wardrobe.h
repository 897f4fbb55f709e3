// The ordinary and the paid costumes: their levels, which are owned and which is worn.
#pragma once

#include "game/player/families/tracks.h"

namespace family {

/// `costume` is a NAMEINFO::E_COSTUME.
class Wardrobe {
public:
    Wardrobe();

    void initCostumeLv() { ordinary_.levels.load(); }
    void saveCostumeLv(int costume, bool flush) { ordinary_.levels[costume].save(flush); }
    void upgradeCostumeLv(int costume, int levels) { raiseLevel(ordinary_.levels[costume], levels); }
    int getCostumeLv(int costume) const { return ordinary_.levels.get(costume); }
    double getCostumeUpgradeCost(int costume) const { return ordinary_.nextCost(costume); }
    double getCostumeEffectValue(int costume) const { return ordinary_.effect(costume); }
    static int getCostumeUnlockLv(int costume);

    void initPurchaseCostumeLv() { paid_.levels.load(); }
    void savePurchaseCostumeLv(int costume, bool flush) { paid_.levels[costume].save(flush); }
    void upgradePurchaseCostumeLv(int costume, int levels) { raiseLevel(paid_.levels[costume], levels); }
    int getPurchaseCostumeLv(int costume) const { return paid_.levels.get(costume); }
    double getPurchaseCostumeUpgradeCost(int costume) const { return paid_.nextCost(costume); }
    double getPurchaseCostumeEffectValue(int costume) const { return paid_.effect(costume); }
    /// A paid costume is unlocked by its price in dia.
    static int getPurchaseCostumeUnlockLv(int costume);
    void setPurchaseCostumeIsPayment(int costume, bool owned) { ownedKeys().set(costume, owned, kFlush); }
    bool getPurchaseCostumeIsPayment(int costume) const { return ownedKeys().get(costume); }

    // What the hero wears
    void initCostumeSelectedNum() { worn_.load(); }
    void setCostumeSelectedNum(int costume) { worn_.set(costume); }
    int getCostumeSelectedNum() const { return worn_.get() > kLastWearable ? 0 : worn_.get(); }
    void initIsSelectPurchaseCostume() { wornIsPaid_.load(); }
    void saveIsSelectPurchaseCostume() { wornIsPaid_.save(); }
    void setIsSelectPurchaseCostume(bool paid) { wornIsPaid_.set(paid); }
    bool getIsSelectPurchaseCostume() const { return wornIsPaid_.get(); }
    /// Asks the hub to dress the hero again.
    void setCostumeChanged(bool changed) { changed_ = changed; }
    bool getCostumeChanged() const { return changed_; }

private:
    static constexpr int kLastWearable = 30;

    /// The hero's stats ask after each of them as they are worked out.
    static const SaveKeyRun<bool>& ownedKeys();

    LevelledEntries ordinary_;
    LevelledEntries paid_;
    Stored<int> worn_{"selected_costume_number", kFlush};
    Stored<bool> wornIsPaid_{"is_select_purchase_costume", kFlush};
    bool changed_ = false;
};

}  // namespace family
