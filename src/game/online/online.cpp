/*
 * Gives the code beneath the online layer its way to the game server: the link object forwards
 * each call to gameServer(), and the loading popup is handed two questions about the state of the
 * network.
 */
#include "game/online/online.h"

#include "game/online/server_data_manager.h"
#include "game/player/player_links.h"
#include "game/ui/popup_manager.h"
#include "game/ui/wait_popup.h"

namespace {

class ClientLink final : public PlayerServerLink {
    void onHttpPost() override { gameServer().onHttpPost(); }
    void onHttpPostUserDataAutoSave() override { gameServer().onHttpPostUserDataAutoSave(); }
    void onHttpPostUserDataSave(Layer* layer) override { gameServer().onHttpPostUserDataSave(layer); }
    void onPostUserDataUpdate(Layer* layer) override { gameServer().onPostUserDataUpdate(layer); }
    void onPostCheckVersion(Layer* layer) override { gameServer().onPostCheckVersion(layer); }
    void onPostMyPvpInfo(Layer* layer) override { gameServer().onPostMyPvpInfo(layer); }
    void removeJsonRankListLevel() override { gameServer().removeJsonRankListLevel(); }
    void removeJsonRankListPvp() override { gameServer().removeJsonRankListPvp(); }
};

}  // namespace

void registerOnline() {
    // The link keeps no state; it looks up gameServer() anew at each call.
    setService<PlayerServerLink>(std::make_shared<ClientLink>());
    // Both questions are passed as functions, so that the answers are those of the moment of
    // asking, not of start-up.
    ui::registerPopup<PopupLoading>(
        E_POPUPLIST::Loading, [] { return gameServer().isNetWork(); }, [] { return gameServer().hasFailed(); });
}
