// What the player has bought and may still buy: packages, draw bundles, passes and the points that purchases earn.
#pragma once

#include <optional>
#include <utility>

#include "game/player/families/server_status.h"
#include "game/player/stored.h"

namespace family {

class Messages;
class SceneLinks;
class Signals;

class Purchases {
public:
    static constexpr int kPackageCount = 10;
    static constexpr int kPackagesPerMonth = 5;
    static constexpr int kBundleSizeCount = 2;
    /// How long a gold ticket runs.
    static constexpr int kTicketSeconds = 30 * ServerStatus::kSecondsPerDay;
    /// What the ticket pays on each day of it.
    struct TicketGift {
        double diamonds = 0;
        int vipPotions = 0;
        double enhanceRolls = 0;
    };
    static constexpr TicketGift kTicketGift{.diamonds = 1000, .vipPotions = 5, .enhanceRolls = 1000};

    struct Siblings {
        const Messages& messages;
        const SceneLinks& scenes;
        const ServerStatus& server;
        Signals& signals;
    };
    explicit Purchases(const Siblings& siblings) : with_(siblings) {}

    // Packages: whether the offer has been shown, and how many purchases are left
    void setIsPackagePurchase(int offer, bool shown) { offerKey(offer).set(shown, kFlush); }
    bool getIsPackagePurchase(int offer) const { return offerKey(offer).get(); }
    void initPackagePurchaseCount(int package) { packagesLeft_[package].load(); }
    void setPackagePurchaseCount(int package, int spent) { spend(packagesLeft_[package], spent); }
    int getPackagePurchaseCount(int package) const { return packagesLeft_.get(package); }
    void resetPackagePurchaseCountAll();

    // Draw bundles. The setters add; the tenth purchase shows a message and starts the count again.
    void initStoneGachaPurchaseCount(int size) { stoneBundles_[size].load(); }
    void setStoneGachaPurchaseCount(int size, int more) { countBundles(stoneBundles_[size], more); }
    int getStoneGachaPurchaseCount(int size) const { return stoneBundles_.get(size); }
    void initEquipmentGachaPurchaseCount(int size) { equipmentBundles_[size].load(); }
    void setEquipmentGachaPurchaseCount(int size, int more) { countBundles(equipmentBundles_[size], more); }
    int getEquipmentGachaPurchaseCount(int size) const { return equipmentBundles_.get(size); }

    void initIsMembership() { membership_.load(); }
    void setIsMembership(bool member) { membership_.set(member); }
    bool getIsMembership() const { return membership_.get(); }
    void initIsPurchaseBoostPack() { boostPack_.load(); }
    void setIsPurchaseBoostPack(bool bought) { boostPack_.set(bought); }
    bool getIsPurchaseBoostPack() const { return boostPack_.get(); }

    // The gold ticket. The count setters add.
    void initGoldticketPurchaseTime() { ticketBought_.load(); }
    void setGoldticketPurchaseTime(int time) { ticketBought_.set(time); }
    int getGoldticketPurchaseTime() const { return ticketBought_.get(); }
    void initGoldticketPossibleTime() { ticketEnd_.load(); }
    void setGoldticketPossibleTime(int time) { ticketEnd_.set(time); }
    int getGoldticketPossibleTime() const { return ticketEnd_.get(); }
    /// Whether a day's gift is owed, as a save of an earlier build may say, whose ticket's box paid the gift as it
    /// showed it. Lowered with every gift paid.
    void initIsGoldTicketGetReward() { ticketRewardWaiting_.load(); }
    void setIsGoldTicketGetReward(bool waiting) { ticketRewardWaiting_.set(waiting); }
    bool getIsGoldTicketGetReward() const { return ticketRewardWaiting_.get(); }
    /// Counts a day's gift that has been paid, and keeps what it paid for the ticket's box to show; the caller
    /// flushes.
    void countTicketGift(const TicketGift& paid);
    /// What the gifts paid in this opening since the box last took them paid, all together, for the box to show them
    /// arriving: none once it has been taken, and none for a gift paid before the game was last closed.
    std::optional<TicketGift> takeTicketGiftsUnshown() { return std::exchange(ticketGiftsUnshown_, std::nullopt); }
    void initGoldticketGetCount() { ticketRewards_.load(); }
    void setGoldticketGetCount(int more) { ticketRewards_.add(more); }
    int getGoldticketGetCount() const { return ticketRewards_.get(); }
    void initGoldticketGetCountTotal() { ticketRewardsInAll_.load(); }
    void setGoldticketGetCountTotal(int more) { ticketRewardsInAll_.add(more); }
    int getGoldticketGetCountTotal() const { return ticketRewardsInAll_.get(); }
    /// The days begun that are left until the ticket's end, by the clock as it is: 30 just after the purchase, 1 on its
    /// last day, more under a clock set back; 0 once it has ended, and for a save that has never read a clock. While
    /// the clock reads 0, after a failed request or before the opening's first clock, they are read by the clock last
    /// told (`ServerStatus::clockLastTold`), so that the hub, the shop's row and the ticket's box go on reading the
    /// ticket. A ticket runs while this is 1 or more, so it is never offered again before its end, however far back
    /// the clock is.
    int getGoldticketRemainingDays() const;
    /// Whether the ticket spares the videos now, their rewards paid without one: while it runs by a clock told in this
    /// opening. Before the opening's first clock a ticket that ended while the game was closed still reads as running,
    /// and spares none.
    bool goldTicketSparesVideos() const {
        return with_.server.toldAClockThisOpening() && getGoldticketRemainingDays() > 0;
    }

    // Purchase points and their gifts, which count from 1
    void initPurchasePoint() { points_.load(); }
    void setPurchasePoint(int more, bool flush);
    int getPurchasePoint() const { return points_.get(); }
    void setIsGetThanksPointGift(int gift, bool taken) { giftKey(gift).set(taken, kFlush); }
    bool getIsGetThanksPointGift(int gift) const { return giftKey(gift).get(); }

    /// Also uploads the save.
    void setIsLevelRewardAchievement(int reward, bool achieved, bool flush);
    bool getIsLevelRewardAchievement(int reward) const { return levelRewardKey(reward).get(); }

private:
    static SaveKey<bool> offerKey(int offer) { return {"package_purchase_possible_%02d", offer}; }
    static SaveKey<bool> giftKey(int gift) { return {"is_get_gift_thankspoint_%02d", gift}; }
    static SaveKey<bool> levelRewardKey(int reward) { return {"is_level_reward_achieve_%02d", reward}; }
    void countBundles(Stored<int>& count, int more);

    Siblings with_;
    StoredArray<int> packagesLeft_{"package_purchase_count_%02d", kPackageCount, kNoFlush};
    StoredArray<int> stoneBundles_{"stonegacha_purchase_count_%02d", kBundleSizeCount, kFlush};
    StoredArray<int> equipmentBundles_{"equipmentgacha_purchase_count_%02d", kBundleSizeCount, kFlush};
    Stored<bool> membership_{"is_membership", kFlush};
    Stored<bool> boostPack_{"is_purchase_boostpack", kFlush};
    Stored<int> ticketBought_{"ticket_gold_purchase_time", ServerStatus::kClockKept, kFlush};
    Stored<int> ticketEnd_{"ticket_gold_possible_time", ServerStatus::endKept(kTicketSeconds), kFlush};
    Stored<bool> ticketRewardWaiting_{"ticket_gold_is_get_reward", kFlush};
    Stored<int> ticketRewards_{"ticket_gold_get_count", kNoFlush};
    Stored<int> ticketRewardsInAll_{"ticket_gold_get_count_total", kNoFlush};
    std::optional<TicketGift> ticketGiftsUnshown_;
    Stored<int> points_{"purchase_count", kNoFlush};
};

}  // namespace family
