#include "game/screens/hub/ad_rewards.h"

#include "engine/host/device.h"
#include "engine/host/plugins.h"
#include "game/core/build_settings.h"
#include "game/core/chance.h"
#include "game/core/json_manager.h"
#include "game/items/grocery.h"
#include "game/player/data_manager.h"
#include "game/screens/rewards/offline_reward.h"
#include "game/ui/hub.h"
#include "game/ui/message.h"

namespace {

/// The texts of a message box; the message takes the amount.
struct Receipt {
    TextId title;
    TextId message;
};

constexpr Receipt kHubDiamonds{{"main", 215}, {"main", 246}};
constexpr Receipt kBonusDiamonds{{"main", 327}, {"main", 246}};
constexpr Receipt kFreeGold{{"main", 328}, {"main", 329}};
constexpr Receipt kFreeDiamonds{{"main", 330}, {"main", 331}};

/// What the video after a raid, tower, weekly or guild boss adds.
constexpr int kBattleBonus = 30;

void pay(Currency currency, double amount, const Receipt& receipt) {
    player().gain(currency, amount, false);
    saveStore().flush();
    service<MessageBoxes>().show(text(receipt.title), text(receipt.message, amount));
}

void payHubDiamonds() {
    player().setUnityAdsRewardCount(1);
    pay(Currency::Dia, chance().between(10, 19), kHubDiamonds);
}

void restockSecretShop() {
    if (player().getSecretShopAdsCount() <= 0) return;
    player().setSecretShopAdsCount(-1);
    player().resetSecretShopList(kFlush);
}

void addRouletteSpin() {
    if (player().getRouletteAdsCount() <= 0) return;
    player().setRouletteAdsCount(-1);
    player().setRouletteCountNow(1);
}

/// `boss` counts from 0.
void payBossMaterial(int boss) {
    if (boss < 0 || boss >= MaterialKind::kBossMaterialKinds) return;
    const int material = MaterialKind::FirstBossMaterial + boss;
    player().setGroceryValue(material, kBattleBonus);
    // A material is held in memory until a flush, and the video's bonus comes after the battle's last one.
    saveStore().flush();
    ui::iconToast(ui::hub(), materialIcon(material), materialGained(material, kBattleBonus),
                  {.box = {150, 30}, .stay = 0.7f, .delay = 0.5f});
}

}  // namespace

void grantAdReward(int type) {
    // What the reward spends (a count of the day's) and what it pays reach the save together: a kill between two of its
    // writes spent the Pedlar's restock or the roulette's spin and paid nothing.
    const C_JSON_MGR::OneWrite write;
    switch (type) {
        case AdReward::Hub: return payHubDiamonds();
        case AdReward::OfflineDouble: return offline::payDoubleForVideo();
        case AdReward::SecretShop: return restockSecretShop();
        case AdReward::Roulette: return addRouletteSpin();
        case AdReward::Raid: return payBossMaterial(player().getRewardRaidNum() - 1);
        case AdReward::GuildBoss: return payBossMaterial(player().getBossGuildNum());
        case AdReward::Tower:
        case AdReward::WeeklyBoss: return pay(Currency::Dia, kBattleBonus, kBonusDiamonds);
        case AdReward::FreeDraw: return player().freeGacha(kFirstFreeDraw);
        case AdReward::SecondFreeDraw: return player().freeGacha(kFirstFreeDraw + 1);
        case AdReward::FreeGold: return pay(Currency::Gold, player().getPurchaseGoldDest(kFreeGoldPack), kFreeGold);
        case AdReward::FreeDia: return pay(Currency::Dia, chance().between(50, 100), kFreeDiamonds);
    }
}

bool claimAdReward(int type, const std::function<void()>& spend) {
    const bool byTicket = player().goldTicketSparesVideos();
    RewardedAds& ads = service<RewardedAds>();
    if (!byTicket && !ads.isAvailable(kVideoPlacement)) return false;
    // A ticket's reward and what the offer spends reach the save in one write: a kill between them paid the reward and
    // left the offer to be taken again at once.
    const C_JSON_MGR::OneWrite write;
    if (spend) spend();
    if (byTicket) {
        grantAdReward(type);
        return true;
    }
    player().setAdmobRewardType(type);
    ads.show(kVideoPlacement);
    return true;
}

void confirmVideoToTesters() {
    if (buildSettings::isTestMode()) service<MessageBoxes>().show("로딩OK", "로딩 완료");
}
