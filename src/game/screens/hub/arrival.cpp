#include "game/screens/hub/arrival.h"

#include "engine/actions/actions.h"
#include "engine/host/device.h"
#include "engine/host/plugins.h"
#include "game/battle/cut_short.h"
#include "game/core/build_settings.h"
#include "game/core/clipboard_helper.h"
#include "game/online/server_data_manager.h"
#include "game/online/server_guild_manager.h"
#include "game/player/data_manager.h"
#include "game/screens/hub/ad_rewards.h"
#include "game/screens/hub/mode_column.h"
#include "game/screens/options/switches.h"
#include "game/ui/sound_manager.h"

namespace arrival {
namespace {

void fillNewSave() {
    if (const SaveKey<bool> packagesFilled("is_reset_package_purchase_count"); !packagesFilled.get()) {
        player().resetPackagePurchaseCountAll();
        packagesFilled.set(true, kFlush);
    }
    if (!player().getIsFirstBossWeek()) {
        for (int boss = 0; boss < kWeeklyBossCount; ++boss) player().resetBossWeekCount(boss);
        player().setIsFirstBossWeek(true);
    }
    if (!player().getIsFirstBossGuild()) {
        for (int boss = 0; boss < kGuildBossCount; ++boss) player().resetBossGuildCount(boss);
        player().setIsFirstBossGuild(true);
    }
}

void showTestNotices() {
    constexpr int kDelaySeconds = 10;
    constexpr int kNotificationId = 100;
    remindPlayer("This is a test notification.", kDelaySeconds, kNotificationId);
    service<MessageBoxes>().show(player().getUUID(), player().getUserName());
}

}  // namespace

void loadPlayer() {
    fillNewSave();
    player().initDataAll();
    // A save of an earlier build may owe a gift of the gold ticket, which its box would have paid. The box shows it
    // the next time it opens.
    player().payGoldTicketGiftOwedByAnEarlierBuild();
    // And the board's gifts of days that its board never claimed, which the opening sends with what else is owed.
    player().oweBoardGiftsLeftByAnEarlierBuild();
    C_SOUND_MGR::init();
    player().setBackKeyLock(false);
    player().setNowPosition(GamePosition::Hub);
    player().setSwingGagePoint(1);
    if (player().isFirstQuestDaily()) player().setRandomQuestDailyNum();
}

void greetHost() {
    service<RewardedAds>().cache(kVideoPlacement);
    if (!service<PlayServices>().isSignedIn()) service<PlayServices>().signIn(true);
    service<Device>().setKeepScreenOn(switches::kScreenKeptOn.isOn());
    ClipboardHelper::setUUID(player().getUUID());
    if (buildSettings::isTestMode()) showTestNotices();
    ClipboardHelper::setIsPush(switches::kPush.isOn());
}

void greetServer(Hub* hub) {
    C_SERVER_DATA_MANAGER& server = gameServer();
    guildServer().onPost_Guild_Info_01();
    // The attendance board must not cover the tutorials.
    if (player().getIsTutorialPop(NAMEINFO::kTutorialHubAfterBattle)) {
        server.onPostWeekInfo();
        server.onPostAttendance(hub);
        server.onPostAttendanceMonthly(hub);
    }
    // A battle of a game that closed during it is settled now.
    cut_short::settle(hub);
    server.onPostOfflineTimeCheck(hub);
    server.onPostPvpResetDate(hub);
    server.onPostUserDataUpdate(hub);
    server.onPostMyPvpRankingInfo(hub);
    server.onPostMyPvpInfinityRankingInfo(hub);
    server.onPostMyPvpMirrorRankingInfo(hub);
    server.onPostEventInfo();
    server.onPostGameSetting();
    // The rank is asked for once the progress has had time to arrive.
    hub->runAction(act::after(0.5f, [hub] { gameServer().onPostMyLevelRankingInfo(hub); }));
    if (player().getLevel() >= kPvpLevel) server.onPostMyPvpInfo(hub);
}

}  // namespace arrival
