// A player with a save of their own, on a stage whose popups, scenes and message boxes only record that they opened.
#pragma once

#include <gmock/gmock.h>

#include <atomic>
#include <deque>

#include "engine/files/writes_in_turn.h"
#include "engine/host/device.h"
#include "engine/net/http_client.h"
#include "game/core/json_manager.h"
#include "game/core/json_reader.h"
#include "game/core/text.h"
#include "game/items/item_manager.h"
#include "game/items/register_items.h"
#include "game/items/stone_manager.h"
#include "game/online/server_data_manager.h"
#include "game/online/server_guild_manager.h"
#include "game/online/server_root.h"
#include "game/player/player_links.h"
#include "game/ui/popup_manager.h"
#include "game/ui/scenes.h"
#include "game/ui/ui.h"
#include "online_settings.h"
#include "server/form.h"
#include "server/local_server.h"
#include "support/player_fixture.h"
#include "support/stage.h"

/// The name that a request bears for the server, which answers it again as it did when it comes twice; empty for none.
inline std::string requestIdIn(const std::string& body) {
    const server::Form form(body);
    const auto field = form.fields().find(online_settings::kRequestIdField);
    return field == form.fields().end() ? std::string() : field->second;
}

/// Asks for a duel's start as the arena does: its ticket is paid first, in the write that keeps the duel in play and
/// not yet admitted, so that the next opening gives it back if the server's go-ahead never comes.
inline void askDuelAsTheArena(Layer* layer) {
    battle_in_play::begin({.mode = battle_in_play::Mode::Duel, .admitted = false}, [] {
        player().setPvpEnterCount(-1);
        return true;
    });
    gameServer().onPostPvpStart(layer);
}

/// The save owes the servers nothing more.
inline void forgetEveryOwed() {
    while (!battle_in_play::resultsOwed().empty()) battle_in_play::forgetResult(battle_in_play::resultsOwed().front());
}

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

class OnlineTest : public testing::Test, public Stage, public PlayerFixture {
protected:
    struct RecordedBoxes : MessageBoxes {
        void show(const std::string& title, const std::string& text) override {
            titles.push_back(title);
            texts.push_back(text);
        }
        Texts titles, texts;
    };

    OnlineTest() {
        usePack();
        setChance(nullptr);
        registerUi();
        registerItems();
        recordScreens();
        restart();
    }

    ~OnlineTest() override {
        EXPECT_THAT(missing, IsEmpty());
        HttpClient::instance().cancelAll();
        HttpClient::instance().setResponder({});
        setServerRoot("");
        setService<PlayerServerLink>(nullptr);
        for (int id = 0; id < kPopupCount; ++id) ui::registerPopupFactory(E_POPUPLIST(id), {});
        for (const SceneId id : kScenes) ui::registerScene(id, {});
        releaseManagers();
    }

    /// Starts afresh on an empty save directory.
    void switchDevice() {
        files::setWritablePath(otherDevice_.path().string());
        restart();
        writeFirstRunDefaults();
        restart();
    }

    /// Drops what has not been flushed, as a killed process would.
    void restart() {
        releaseManagers();
        PlayerFixture::restart();
        player().setMainSceneLayer(hub.get());
        player().setUILayer(hub.get());
        player().setMainLoadingSceneLayer(hub.get());
    }

    /// Runs until every request, follow-ups included, has been answered.
    static void settle() {
        while (HttpClient::instance().hasPendingRequests()) {
            HttpClient::instance().waitUntilIdle();
            step();
        }
    }

    static void openAccount() {
        gameServer().onHttpPost();
        gameServer().onPostNameAndUuid();
        settle();
    }

    /// Sends again all that the save owes, as an opening does, and keeps what came of each in `heard` if given.
    void sendOwedAsAnOpening(std::vector<battle_in_play::ResultHeard>* heard = nullptr) {
        gameServer().reportOwed(hub.get(),
                                [heard](const battle_in_play::OwedResult&, battle_in_play::ResultHeard what) {
                                    if (heard) heard->push_back(what);
                                });
    }

    /// The short messages shown on the hub since the last call.
    Texts takeToasts() {
        Texts texts;
        collectLabels(*hub, texts);
        popups().deleteAll();
        hub->removeAllChildren();
        return texts;
    }

    /// Without the save's spare, the file before last that each of its writes leaves beside it, while the save is
    /// there and the spare holds a whole save: any other file is one left behind.
    static Texts filesOnDevice() {
        engine::files::awaitWrites();
        const std::filesystem::path folder = files::writablePath();
        const std::string save = C_JSON_MGR::kUserFile;
        const std::string spare = save + ".tmp";
        const auto isSave = [&](const std::string& name) {
            return JsonReader::parse(files::read((folder / name).string()).value_or("")).isObject();
        };
        Texts names;
        for (const auto& file : std::filesystem::directory_iterator(folder)) {
            const std::string name = file.path().filename().string();
            if (name != spare || !isSave(save) || !isSave(spare)) names.push_back(name);
        }
        return names;
    }

    const Ref<Layer> hub = retain(add(Layer::create()));
    ScopedService<MessageBoxes, RecordedBoxes> boxes;
    /// Without the two wait popups.
    std::vector<E_POPUPLIST> opened;
    std::vector<SceneId> scenes;

private:
    static constexpr std::array kScenes{SceneId::Start,        SceneId::ShortLoading,     SceneId::PvpBattle,
                                        SceneId::MirrorBattle, SceneId::EndlessPvpBattle, SceneId::RaidBattle};

    void recordScreens() {
        for (int number = 0; number < kPopupCount; ++number) {
            ui::registerPopupFactory(E_POPUPLIST(number), [this, id = E_POPUPLIST(number)] {
                if (id != E_POPUPLIST::Loading && id != E_POPUPLIST::GuildLoading) opened.push_back(id);
                return make<Custom_Pop>();
            });
        }
        for (const SceneId id : kScenes) {
            ui::registerScene(id, [this, id] {
                scenes.push_back(id);
                return Scene::create();
            });
        }
    }

    static void collectLabels(const Node& node, Texts& texts) {
        if (node.describe().kind == Description::Kind::Label) texts.push_back(node.describe().text);
        for (const auto& child : node.getChildren()) collectLabels(*child, texts);
    }

    static void releaseManagers() {
        C_SERVER_DATA_MANAGER::release();
        C_SERVER_GUILD_MANAGER::release();
        C_POPUP_MGR::release();
        C_ITEM_MGR::release();
        C_STONE_MGR::release();
    }

    TempDir otherDevice_;
};

/// Talks to a local server of its own, over HTTP.
class RealServerTest : public OnlineTest {
protected:
    RealServerTest() { setServerRoot(server.url()); }

    TempDir serverFolder;
    std::atomic<int> serverTime = 1704024000;
    server::LocalServer server{{.databaseFile = serverFolder / "server.db",
                                .pack = ZARVOLUN_ASSETS_DIR,
                                .clock = [this] { return serverTime.load(); }}};
};

/// A raid start's answer that holds what the raid needs: the boss that its result names, his kind and his hit points.
inline const std::string kRaidBossReply = R"({"mon_id":12,"raid_mon_type":1,"hp":5000,"hp_max":5000})";
/// An opponent's sheet that holds what a duel needs: a name, a level and hit points.
inline const std::string kOpponentReply = R"({"user_name":"Bob","user_level":40,"hp":900})";

/// The player "Ann" (identifier "id1"), whose requests get the replies that the test has lined up.
class CannedServerTest : public OnlineTest {
protected:
    static constexpr std::string_view kRoot = "http://server/";

    CannedServerTest() {
        player().setUserName("Ann");
        player().setUUID("id1");
        setServerRoot(std::string(kRoot));
        HttpClient::instance().setResponder([this](const HttpRequest& request) {
            scripts.push_back(request.url.substr(kRoot.size()));
            bodies.push_back(request.body);
            HttpResponse response = replies_.empty() ? ok("") : replies_.front();
            if (!replies_.empty()) replies_.pop_front();
            return response;
        });
    }

    static HttpResponse ok(std::string body) { return {HttpResponse::Outcome::Success, 200, std::move(body), {}, {}}; }

    /// Lines up the answer to a request. Those without one get an empty reply.
    void willReply(std::string body) { replies_.push_back(ok(std::move(body))); }
    /// Forgets the lined-up answers that no request took.
    void dropUnusedReplies() { replies_.clear(); }
    void willFail(HttpResponse::Outcome outcome = HttpResponse::Outcome::Unreachable) {
        replies_.push_back({outcome, outcome == HttpResponse::Outcome::Failed ? 500 : -1, {}, {}, {}});
    }
    /// The server answers with this status, which is no success.
    void willFailWith(int status) { replies_.push_back({HttpResponse::Outcome::Failed, status, {}, {}, {}}); }

    /// Sends a request, answers it and settles. The records then hold this exchange and its follow-ups only.
    void exchange(const std::function<void()>& request, std::string reply) {
        forget();
        willReply(std::move(reply));
        request();
        settle();
    }

    void forget() {
        scripts.clear();
        bodies.clear();
        opened.clear();
        scenes.clear();
        boxes->titles.clear();
        boxes->texts.clear();
        takeToasts();
    }

    Texts scripts;
    Texts bodies;

private:
    std::deque<HttpResponse> replies_;
};
