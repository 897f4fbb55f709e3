// How the hub answers: to the results of popups, to the back key and to the host's plug-ins.
#include "engine/host/device.h"
#include "engine/host/log.h"
#include "game/core/build_settings.h"
#include "game/core/json_manager.h"
#include "game/items/item_manager.h"
#include "game/online/server_data_manager.h"
#include "game/player/data_manager.h"
#include "game/screens/hub/ad_rewards.h"
#include "game/screens/hub/doors.h"
#include "game/screens/hub/main_scene.h"
#include "game/screens/hub/menu_column.h"
#include "game/screens/hub/mode_column.h"
#include "game/screens/hub/offers.h"
#include "game/screens/hub/reset_effect.h"
#include "game/screens/hub/tab_bar.h"
#include "game/ui/items/grocery_manager.h"
#include "game/ui/items/inventory_manager.h"
#include "game/ui/platform.h"
#include "game/ui/sound_manager.h"
#include "game/ui/tutorial.h"

namespace {

/// The battle loads the items afresh, and no cell may keep one of these.
void unloadItems() {
    inventory().removeAll();
    inventory().removeEquipAll();
    inventory().removeGachaAll();
    inventory().removeComposeAll();
    itemManager().removeAll();
}

void removeDrawResults() {
    inventory().removeGachaAll();
    inventory().removeStoneGachaAll();
    inventory().removeGroceryGachaAll();
    groceryManager().removeAllGachaGrocery();
}

void dismiss(Custom_Pop* popup) {
    // A draw's results show on the first or second popup; a third only describes one of them.
    if (popups().getPopupNowCount() <= C_POPUP_MGR::kHubPanelCount + 2) removeDrawResults();
    popup->close();
    sounds().stopEffect("sounds/casino.mp3");
}

}  // namespace

void MainScene::popCallback_Ok(Custom_Pop* popup) {
    popup->close();
    respondTo(popup->getResult());
}

void MainScene::respondTo(int result) {
    log(formatText("TagNum %d", result));
    switch (result) {
        case kStartInfinity:
            if (startInfinityBattle(kFlush)) player().countDaily(DailyQuest::InfinityStart);
            break;
        case kHubTutorialDone: startInfinityBattle(kNoFlush); break;
        case kResetInfinity: resetInfinity(); break;
        case kQuitGame: quit(); break;
        case kTakeFreeDiamonds: menu_->freeDiamonds().take(); break;
        case kOpenPackage: menu_->packages().openList(); break;
    }
    setStat();
}

bool MainScene::startInfinityBattle(bool saveFirst) {
    if (!checkPotionWeight(this) || !doors::leadsTo(SceneId::InfinityBattle, this)) return false;
    if (saveFirst) saveStore().flush();
    player().initDataAll();
    setUiAnimationOut();
    unloadItems();
    return ui::pushScene(SceneId::InfinityBattle, {1});
}

void MainScene::resetInfinity() {
    // The stones, the lowered stage and the artifacts that the first reset opens reach the save in one write: a game
    // closed between them kept the reset with the artifacts still shut.
    const C_JSON_MGR::OneWrite write;
    player().addSoulStone(player().getSoulStoneValueFromReset(), false);
    player().setInfinityStageReset();

    const bool opensArtifacts = !player().getIsArtifactGetUpdate();
    if (opensArtifacts) {
        player().setIsAllArtifactGet(true);
        player().setIsArtifactGetUpdate(true);
    }
    addChild(make<ResetEffect>(opensArtifacts), kTopZ);
}

void MainScene::quit() {
    gameServer().onPostUserDataUpdate(this);
    ui::quitGame();
}

void MainScene::onKeyReleased(Key) {
    if (player().getBlockType() > BlockType::Chat || player().getBackKeyLock()) return;
    if (Custom_Pop* popup = popups().getLastPopup()) return dismiss(popup);
    if (tabBar_->showsPanel()) return viewPopupDefault();
    offers::setPausePopup(this);
}

void MainScene::reward(const std::string& placement, const std::string& currency, double amount) {
    if (buildSettings::isTestMode()) {
        service<MessageBoxes>().show(formatText("%s / amount : %.0f", currency, amount), placement);
    }
    grantAdReward(player().takeAdmobRewardType());
}

void MainScene::onSaveGameData(bool success, const std::string& error) {
    service<MessageBoxes>().show(success ? "save data" : error, success ? "save success" : "save error");
}

void MainScene::onLoadGameData(const SavedGame* game, const std::string&) {
    if (game) service<MessageBoxes>().show(game->name, game->data);
}
