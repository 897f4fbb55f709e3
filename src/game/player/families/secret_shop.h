// The secret shop's six offers, and the redraws that dia or ads pay for.
#pragma once

#include "game/player/families/server_status.h"
#include "game/player/stored.h"

// Declared without its values, which is enough for the signatures here; the .cpp includes the
// header of table columns.
enum class SecretShopColumn;

namespace family {

class SecretShop {
public:
    static constexpr int kSecretOfferCount = 6;
    static constexpr int kDailyAdRedraws = 3;

    // The offers. Every value of an empty one is 0.
    void initSecretShopList() { offers_.load(); }
    // Replaces all six offers, clears their bought marks and raises the redrawn flag. The slots
    // are set without a flush of their own, so one flush at the end covers them, or none if
    // `flush` is false.
    void resetSecretShopList(bool flush);
    // The table row behind the slot, or 0 for an empty one; slots run from 0 to 5.
    int getSecretShopListNum(int slot) const { return offers_.get(slot); }
    int getSecretShopListGroceryType(int slot) const;
    int getSecretShopListGroceryValue(int slot) const;
    int getSecretShopListPurchaseDiaValue(int slot) const;
    int getSecretShopListSaleValue(int slot) const;
    void initIsPurchaseSecretShopList() { bought_.load(); }
    // Flushes explicitly, since the array itself is declared with kNoFlush.
    void setIsPurchaseSecretShopList(int slot, bool bought) { bought_[slot].set(bought, kFlush); }
    bool getIsPurchaseSecretShopList(int slot) const { return bought_.get(slot); }
    /// Asks the popup to rebuild its rows.
    void setIsResetSecretShopList(bool redrawn) { redrawn_ = redrawn; }
    // Reading does not clear it: the flag stays up until the setter is called with false.
    bool getIsResetSecretShopList() const { return redrawn_; }

    // Today's redraws
    void setIsResetSecretShopListByDia(bool done, bool flush) { redrawnForDia_.set(done, flush); }
    bool getIsResetSecretShopListByDia() const { return redrawnForDia_.get(); }
    void setIsResetSecretShopListByRewardAD(bool done, bool flush) { redrawnForAd_.set(done, flush); }
    bool getIsResetSecretShopListByRewardAD() const { return redrawnForAd_.get(); }

    // Redraws by ad. The count setters add; every change of those left adds one to the total.
    void initSecretShopAdsCount() { adRedraws_.load(); }
    void setSecretShopAdsCount(int more);
    // Sets instead of adding, so unused redraws do not pile up (2 left becomes 3, not 5) and the
    // total does not move.
    void resetSecretShopAdsCount() { adRedraws_.set(kDailyAdRedraws); }
    int getSecretShopAdsCount() const { return adRedraws_.get(); }
    void initSecretShopAdsCountTotal() { adRedrawChanges_.load(); }
    void setSecretShopAdsCountTotal(int more) { adRedrawChanges_.add(more); }
    int getSecretShopAdsCountTotal() const { return adRedrawChanges_.get(); }
    void initAdmobAdsTimeSecretShop() { adTime_.load(); }
    void saveAdmobAdsTimeSecretShop() { adTime_.save(); }
    void setAdmobAdsTimeSecretShop(int time) { adTime_.set(time); }
    int getAdmobAdsTimeSecretShop() const { return adTime_.get(); }

private:
    // The one lookup behind the four getters above; it answers 0 for an empty slot without reading
    // the table.
    int offerCell(int slot, SecretShopColumn column) const;

    // Row numbers, not copies of the offers: if the table changes, a saved slot shows the row's
    // new contents.
    StoredArray<int> offers_{"secret_shop_list_%02d", kSecretOfferCount, kNoFlush};
    // The key's spelling is part of the save; another spelling would read a different entry.
    StoredArray<bool> bought_{"secret_shop_is_purchse_%02d", kSecretOfferCount, kNoFlush};
    SaveKey<bool> redrawnForDia_{"is_reset_secretshop_dia"};
    SaveKey<bool> redrawnForAd_{"is_reset_secretshop_ad"};
    Stored<int> adRedraws_{"secretshop_ads_count", kFlush};
    Stored<int> adRedrawChanges_{"secretshop_ads_count_total", kFlush};
    // Kept within the range of a server clock, like other stamps.
    Stored<int> adTime_{"admob_ads_time_secretshop", ServerStatus::kClockKept, kFlush};
    bool redrawn_ = false;
};

}  // namespace family
