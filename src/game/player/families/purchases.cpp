/*
 * Keeps the counts behind purchases: packages left, draw bundles, ticket days and gifts, and
 * points. Some changes also reach outside the class, as a message, a signal or an upload of the
 * save.
 */
#include "game/player/families/purchases.h"

#include "game/core/text.h"
#include "game/player/families/messages.h"
#include "game/player/families/scene_links.h"
#include "game/player/families/server_status.h"
#include "game/player/families/signals.h"
#include "game/player/player_links.h"

namespace family {
namespace {

constexpr TextId kTenthBundle{"main", 263};
constexpr int kLastBundleCount = 9;

}  // namespace

void Purchases::resetPackagePurchaseCountAll() {
    packagesLeft_.fill(kPackagesPerMonth);
    saveStore().flush();
}

void Purchases::countBundles(Stored<int>& count, int more) {
    // Tested before the count changes: 8 held and 2 more make 10, which passes 9 and shows the
    // message. The saturating sum keeps a huge `more` from wrapping round below the limit.
    if (saturatingAdd(count.get(), more) > kLastBundleCount) {
        with_.messages.announce(with_.scenes.getUILayer(), kTenthBundle, {.stay = 1, .fontStep = 3});
    }
    addOrWrap(count, more, 0, kLastBundleCount);
}

int Purchases::getGoldticketRemainingDays() const {
    const int left = ServerStatus::secondsUntil(ticketEnd_.get(), with_.server.clockLastTold());
    // Rounds up, so one day and one second left read as 2, and exactly one day as 1.
    return left / ServerStatus::kSecondsPerDay + (left % ServerStatus::kSecondsPerDay > 0 ? 1 : 0);
}

void Purchases::countTicketGift(const TicketGift& paid) {
    ticketRewards_.add(1);
    ticketRewardsInAll_.add(1);
    // Gifts not yet shown are merged: two of 1000 diamonds wait as one of 2000.
    TicketGift unshown = ticketGiftsUnshown_.value_or(TicketGift{});
    unshown.diamonds += paid.diamonds;
    unshown.vipPotions += paid.vipPotions;
    unshown.enhanceRolls += paid.enhanceRolls;
    ticketGiftsUnshown_ = unshown;
    ticketRewardWaiting_.set(false, kNoFlush);
}

void Purchases::setPurchasePoint(int more, bool flush) {
    points_.add(more, flush);
    with_.signals.setIsInAppPurchase(true);
}

void Purchases::setIsLevelRewardAchievement(int reward, bool achieved, bool flush) {
    // Set before the upload is requested, so that the save already holds the new flag.
    levelRewardKey(reward).set(achieved, flush);
    service<PlayerServerLink>().onHttpPostUserDataSave(with_.scenes.getMainSceneLayer());
}

}  // namespace family
