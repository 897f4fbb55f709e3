// The calling layer, and the requests that are the same for every player: clock, version, events and switches.
#include "game/online/server_data_manager.h"

#include <cmath>

#include "engine/net/downloader.h"
#include "game/core/build_settings.h"
#include "game/core/name_info.h"
#include "game/online/replies.h"
#include "game/player/data_manager.h"
#include "game/ui/popup_manager.h"
#include "game/ui/turns.h"

using namespace online;

namespace {

/// A clock that could not be true is no connection, as a failed request is: the player state reads it so.
void setServerClock(int unixTime) {
    player().setServerTime(unixTime);
    player().setIsServerConnect(player().getServerTime() > 0);
    if (player().getServerTime() > 0) gameServer().askDayThatWaitedForTheClock();
}

void onHttpRequestCompleted(const std::string& reply) {
    setServerClock(wholeNumber(reply).value_or(0));
}

void onVersionCheckFailed(const HttpResponse& response) {
    dropConnection(response);
    if (response.status != HttpResponse::kNoStatus) return;
    Layer* layer = player().getUILayer();
    if (layer || response.outcome == HttpResponse::Outcome::NoResponse) player().setIsNetworkConnect(true);
    if (layer) ui::openOnceInTurn(E_POPUPLIST::ConnectError, layer);
}

/// Only a test build tells the player of these.
bool isSwitchRefusal(const std::string& reply) {
    if (reply != kNoData && reply != "event_key_error") return false;
    if (buildSettings::isTestMode()) messageBox(reply == kNoData ? "데이터오류" : "이벤트 키류 오류", reply);
    return true;
}

bool isOn(const JsonReader& member) {
    return member.asInt() == 1;
}

}  // namespace

C_SERVER_DATA_MANAGER::C_SERVER_DATA_MANAGER() : ServerClient("") {}

C_SERVER_DATA_MANAGER::~C_SERVER_DATA_MANAGER() = default;

void C_SERVER_DATA_MANAGER::sendFor(Layer* layer, Exchange exchange) {
    send(std::move(exchange));
    m_pLayer = layer;
}

Layer* C_SERVER_DATA_MANAGER::reportingLayer() const {
    // A closed popup lives on, off the stage, until its frame ends.
    return m_pLayer && m_pLayer->isRunning() ? m_pLayer.get() : player().getMainSceneLayer();
}

void C_SERVER_DATA_MANAGER::sendAndWait(Layer* layer, Exchange exchange) {
    sendFor(layer, std::move(exchange));
    ui::openPopup(E_POPUPLIST::Loading, layer);
}

void C_SERVER_DATA_MANAGER::onHttpPost() {
    // A reply is read only on a frame, and none runs in the background: one to a request that left before the game
    // last went there tells the clock as it was then, as far behind as the game was away, and its failure tells
    // nothing of the connection since. The request that the coming back sent answers for both.
    const auto heeded = [this, asked = comeBacks_] { return asked == comeBacks_; };
    send({.script = "test2.php",
          .movesDoneFlag = false,
          .onReply =
              [heeded](const std::string& reply) {
                  if (heeded()) onHttpRequestCompleted(reply);
              },
          .onFailure =
              [heeded](const HttpResponse&) {
                  if (heeded()) setServerClock(0);
              }});
}

void C_SERVER_DATA_MANAGER::onComeBack() {
    // The clock as the game left it is as far behind as the game was away: until the server tells it again, a new day
    // heard meanwhile waits for it, so that whether the gold ticket still runs, and owes the day's gift, is told by the
    // clock as it is, and every wait and boost reads the clock last told run on by the time away.
    ++comeBacks_;
    player().comeBack();
    // And a day may have turned meanwhile: as an opening does, the game asks for it, once the clock is told again and
    // with the hub in front; it waits, as an opening's board does, for the hub's tutorials.
    if (player().getIsTutorialPop(NAMEINFO::kTutorialHubAfterBattle)) dayWaitsForClock_ = true;
    onHttpPost();
    // As an opening asks it: a day that turned meanwhile refills the tickets, the entries and the Pedlar.
    if (Layer* hub = hubLayer()) onPostPvpResetDate(hub);
}

void C_SERVER_DATA_MANAGER::onPostCheckVersion(Layer* layer) {
    sendFor(layer, {.script = "zarvolun_version.php",
                    .movesDoneFlag = false,
                    .alwaysSent = true,
                    .onReply = handler(&Self::onRequestCheckVersion),
                    .onFailure = onVersionCheckFailed});
}

void C_SERVER_DATA_MANAGER::onRequestCheckVersion(const std::string& reply) {
    constexpr double kMaintenance = 100;
    const std::optional<double> answer = realNumber(reply);
    if (!m_pLayer || !answer) return;
    // Widened from single precision, the game's version is a little below its own digits; servers allow for that.
    const double version = player().getGameVersion();
    if (std::floor(*answer) == kMaintenance) {
        player().setIsVersionPopup(true);
        ui::openOnceInTurn(E_POPUPLIST::ServerCheck, player().getUILayer());
    } else if (version < *answer) {
        player().setIsNeedUpdate(true);
        ui::openOnceInTurn(E_POPUPLIST::NeedUpdate, player().getUILayer());
    }
}

void C_SERVER_DATA_MANAGER::onPostEventInfo() {
    send({.script = "event_info.php?",
          .body = playerForm(),
          .tag = "onPostEventInfo",
          .onReply = handler(&Self::onRequestEventInfo)});
}

void C_SERVER_DATA_MANAGER::onRequestEventInfo(const std::string& reply) {
    if (isSwitchRefusal(reply)) return;
    readJsonEventInfo(reply);
    const JsonReader events = events_.document();
    player().setEventInfo(ServerEvent::DoubleDia, isOn(events["dia_event_num"]));
    player().setEventInfo(ServerEvent::StoneDraw, isOn(events["stone_gacha_event_num"]));
    player().setEventInfo(ServerEvent::MoreGold, isOn(events["get_gold_event"]));
    player().setEventInfo(ServerEvent::MoreExp, isOn(events["get_exp_event"]));
}

void C_SERVER_DATA_MANAGER::onPostGameSetting() {
    send({.script = "game_setting.php?",
          .body = playerForm(),
          .tag = "onRequestGameSetting",
          .onReply = handler(&Self::onRequestGameSetting)});
}

void C_SERVER_DATA_MANAGER::onRequestGameSetting(const std::string& reply) {
    if (isSwitchRefusal(reply)) return;
    readJsonGameSetting(reply);
    player().setIsGuildOpen(isOn(gameSetting_.document()["is_guild_open"]));
}
