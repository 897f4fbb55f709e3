#include "game/screens/rewards/offline_reward.h"

#include "game/player/data_manager.h"
#include "game/ui/hub.h"
#include "game/ui/message.h"

namespace {

constexpr TextId kTakenOnce{"main", 215};
constexpr TextId kTakenTwice{"main", 282};

}  // namespace

namespace offline {

void payEarnings(int times) {
    player().AddExpOfflineReward(times * player().getOfflineRewardExp());
    player().addGold(times * player().getOfflineRewardGold(), false);
    saveStore().flush();
}

void settle(int times, bool doubled) {
    doubled ? player().setOffLineReward_AdMobCount(1) : player().setOffLineRewardCount(1);
    payEarnings(times);
    player().setOfflineTurm(0);
    ui::toast(ui::hub(), doubled ? kTakenTwice : kTakenOnce, {.stay = 1.5f, .delay = 0.5f});
}

}  // namespace offline
