// The guild bosses' battle, against a boss that only falls when a test says so, and before a guild server whose
// answers to the entry and the clear the test chooses.
#include <gmock/gmock.h>
#include <json/json.h>
#include <json/reader.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <sstream>
#include <utility>

#include "driver/battle_entries.h"
#include "driver/script.h"
#include "engine/host/device.h"
#include "engine/host/plugins.h"
#include "engine/host/service.h"
#include "engine/net/http_client.h"
#include "engine/scene/director.h"
#include "engine/scene/input.h"
#include "engine/text/label.h"
#include "game/battle/battle_fixture.h"
#include "game/battle/modes/boss_guild_scene.h"
#include "game/core/format.h"
#include "game/core/quest_names.h"
#include "game/online/server_guild_manager.h"
#include "game/ui/custom_pop.h"
#include "support/kill_points.h"
#include "support/messages.h"
#include "support/misbehaving_server.h"

namespace {

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;

constexpr const char* kEnter = "guild_boss_enter.php";
constexpr const char* kClear = "guild_boss_clear.php";

/// Stands in for the guild hub until the game has one, and remembers the tab that it was opened on.
struct GuildHubStandIn final : Custom_Pop {
    void setTab(int tab) override { openedOn = tab; }
    static inline int openedOn = -1;
};

class BossGuildScene : public BattleFixture {
protected:
    BossGuildScene() {
        if (!ui::hasPopup(E_POPUPLIST::Guild)) {
            ui::registerPopup<GuildHubStandIn>(E_POPUPLIST::Guild);
            standsIn_ = true;
            GuildHubStandIn::openedOn = -1;
        }
        HttpClient::instance().setResponder([this](const HttpRequest& request) { return answer(request); });
    }
    ~BossGuildScene() override {
        HttpClient::instance().setResponder({});
        if (standsIn_) ui::registerPopupFactory(E_POPUPLIST::Guild, {});
        unit_factory::registerType(UnitType::GuildBoss, realGuildBoss_);
    }

    /// Until the guild server has recorded the entry and the fade into the battle is over.
    void enterGuildBoss(int boss) {
        ASSERT_TRUE(startGuildBoss(boss));
        game.until([] { return !isInHub() && !director().isFading(); }, 3, "the battle");
    }
    void beatBoss() {
        enemy().setDie();
        game.until("Victory", 8);
    }
    void loseTo(const char* outcome) {
        enemy();
        hero().setDie();
        game.until(outcome, 10);
    }
    /// As after the game was closed.
    void reopen() {
        game.restart();
        game.until("Start", 10);
        game.tap("Start");
        game.until("main_start_btn.png", 10);
        game.wait(2);
    }
    /// The guild server refuses, or the request never reaches it.
    void guildAnswers(const std::string& script, std::optional<std::string> reply) { guildReplies_[script] = reply; }
    /// The script's requests go to this server instead, byte for byte, with the time limit that it calls for.
    void guildAnswersFrom(const std::string& script, const MisbehavingServer& server) {
        misbehaving_[script] = {server.url(), server.timeLimit()};
    }
    void guildAnswersAsAsked(const std::string& script) { misbehaving_.erase(script); }
    /// Takes every short message and message box off the screen.
    static void dismissMessages(Node& node) {
        for (const auto& child : std::vector(node.getChildren().begin(), node.getChildren().end())) {
            if (dynamic_cast<const ui::MessageBox*>(&*child)) {
                child->removeFromParent();
            } else {
                dismissMessages(*child);
            }
        }
    }
    int sent(std::string_view script) const { return static_cast<int>(std::ranges::count(sent_, script)); }
    const std::string& lastBody(std::string_view script) const { return bodies_.at(std::string(script)); }
    bool guildHubOpenedOnBossTab() const {
        return popups().getCheckPopup() != nullptr && (!standsIn_ || GuildHubStandIn::openedOn == 2);
    }
    static int entries(int boss) { return player().getBossGuildCount(boss); }
    static double coins() { return player().getGuildCoin(); }
    static int material(int kind) { return player().getGroceryValue(kind); }
    void shot(const std::string& name) {
        if (std::getenv("ZARVOLUN_SHOTS")) game.shot("boss_guild_" + name + ".png");
    }

private:
    /// The guild's boss scripts answer as the test says; every other request goes to the game's own server.
    HttpResponse answer(const HttpRequest& request) {
        const std::string path = request.url.substr(0, request.url.find('?'));
        const std::string script = path.substr(path.rfind('/') + 1);
        sent_.push_back(script);
        bodies_[script] = request.body;
        if (const auto server = misbehaving_.find(script); server != misbehaving_.end()) {
            HttpRequest forwarded = request;
            forwarded.url = server->second.first + script;
            forwarded.timeout = server->second.second;
            return forward(impatient_, std::move(forwarded));
        }
        if (script == kEnter || script == kClear) {
            const auto chosen = guildReplies_.find(script);
            if (chosen == guildReplies_.end())
                return ok(script == kEnter ? "guild_boss_enter_complate" : "guild_boss_clear_complate");
            if (!chosen->second) return {HttpResponse::Outcome::Unreachable, HttpResponse::kNoStatus, {}, {}, {}};
            return ok(*chosen->second);
        }
        return forward(network_, request);
    }
    static HttpResponse forward(HttpClient& client, HttpRequest request) {
        return answerThrough(client, std::move(request));
    }
    static HttpResponse ok(std::string body) { return {HttpResponse::Outcome::Success, 200, std::move(body), {}, {}}; }

    HttpClient network_;
    // Tried afresh at once, so that each request meets the misbehaving server.
    HttpClient impatient_{std::chrono::milliseconds(0)};
    std::map<std::string, std::pair<std::string, std::chrono::milliseconds>> misbehaving_;
    std::vector<std::string> sent_;
    std::map<std::string, std::string> bodies_;
    std::map<std::string, std::optional<std::string>> guildReplies_;
    bool standsIn_ = false;
    const unit_factory::Creator realGuildBoss_ =
        unit_factory::registerType(UnitType::GuildBoss, unit_factory::create<Dummy>);
};

struct NoVideos final : RewardedAds {
    bool isAvailable(const std::string&) override { return false; }
};

/// Where a label with exactly this text lies, in design points.
std::optional<engine::Vec2> centreOf(const Node& node, const std::string& text) {
    if (!node.isVisible()) return std::nullopt;
    for (const auto& child : node.getChildren()) {
        if (auto found = centreOf(*child, text)) return found;
    }
    const auto* label = dynamic_cast<const Label*>(&node);
    if (!label || label->getString() != text) return std::nullopt;
    const Size size = node.getContentSize();
    return node.convertToWorldSpace({size.width / 2, size.height / 2});
}

TEST_F(BossGuildScene, AClearIsToldToTheGuildOnceAndPaysItsCoinsAndTheBattleReturnsToTheGuildHub) {
    player().setGameSpeed(2);
    player().setSwingModeOn(true);
    // A damaged save may switch on a fourth skill; the slots take the first three.
    selectSkills({SkillIndex::Slash, 2, 5, 7});
    player().setBossGuildDifficulty(2, 9);
    ASSERT_EQ(player().getBossGuildDifficulty(2), 10);
    const double held = coins();
    enterGuildBoss(2);
    EXPECT_EQ(entries(2), 1);
    EXPECT_EQ(sent(kEnter), 1);
    EXPECT_EQ(director().getTimeScale(), 1) << "whatever the game speed";
    EXPECT_EQ(player().getSwingGagePoint(), 0.5f) << "the swing mode halves the hero's blows";
    EXPECT_TRUE(game.sees("BOSS 03"));
    EXPECT_TRUE(game.sees("Plague Doctor"));
    for (const char* icon : {"skill_001.png", "skill_003.png", "skill_006.png"}) EXPECT_TRUE(game.sees(icon)) << icon;
    EXPECT_FALSE(game.sees("skill_008.png"));

    game.back();
    EXPECT_FALSE(game.sees("Paused")) << "the back key waits for the boss";
    const Dummy& comes = enemy();
    EXPECT_EQ(comes.setup.num, 30) << "boss 2 at difficulty 10";
    EXPECT_EQ(comes.setup.unitType, UnitType::GuildBoss);
    EXPECT_EQ(comes.setup.option, 1);
    shot("arrival");

    const int uploadsBefore = sent("user_data_update.php");
    beatBoss();
    EXPECT_EQ(sent(kClear), 1);
    EXPECT_NE(lastBody(kClear).find("boss_difficulty=10"), std::string::npos) << lastBody(kClear);
    EXPECT_TRUE(game.sees("Entries left: 1"));
    EXPECT_TRUE(game.sees("+30 materials"));
    EXPECT_EQ(sent("user_data_update.php"), uploadsBefore + 1) << "the progress goes up beneath the box";
    EXPECT_EQ(player().getQuest_Daily_Value(DailyQuest::BossWin), 1);
    game.until([held] { return coins() == held + 5 + 10; }, 2, "the coins of the entry and the clear");

    game.tap("To Guild");
    EXPECT_TRUE(isInHub());
    EXPECT_TRUE(guildHubOpenedOnBossTab());
    EXPECT_EQ(sent("user_data_update.php"), uploadsBefore + 2) << "and again as the battle ends";
    EXPECT_EQ(player().getSwingGagePoint(), 1);
    // The guild hub's busy box holds the key until the guild's lookup has come back.
    game.wait(1);
    EXPECT_FALSE(player().getBackKeyLock());
    EXPECT_EQ(entries(2), 1);
    EXPECT_EQ(sent(kClear), 1);
}

TEST_F(BossGuildScene, TheBackKeyOrAPauseAskedForAtAnyMomentOfTheClearNeitherSkipsItsReportNorCoversItsBox) {
    for (const double after : {0.0, 0.5, 1.0, 1.4, 1.6, 2.5, 4.0}) {
        player().resetBossGuildCount(0);
        enterGuildBoss(0);
        enemy().setDie();
        game.wait(after);
        game.back();
        player().setIsPause(PauseOf::Boss, true);
        game.until("Victory", 8);
        game.wait(1.5);
        game.back();
        game.step();
        EXPECT_TRUE(game.sees("Victory")) << after;
        EXPECT_FALSE(game.sees("Paused")) << after;
        game.tap("To Guild");
        ASSERT_TRUE(isInHub()) << after;
    }
    EXPECT_EQ(sent(kClear), 7);
}

TEST_F(BossGuildScene, TheBackKeysBoxRetriesForAnEntryThatTheGuildHearsOfAndThePauseButtonsFirstButtonLeaves) {
    enterGuildBoss(1);
    enemy();
    game.back();
    game.until("Paused", 1);
    shot("pause");
    // A retry whose entry the guild does not record is neither spent nor fought: the box stays, and says why.
    guildAnswers(kEnter, "no_guild_member");
    game.tap("Restart");
    game.until("Not a member of this guild.", 2);
    EXPECT_TRUE(game.sees("Paused"));
    EXPECT_EQ(entries(1), 1);
    EXPECT_EQ(sent(kEnter), 2);

    guildAnswers(kEnter, "guild_boss_enter_complate");
    game.wait(1);  // Until the busy box over the box has gone.
    // Refused as a start from the hub would be, before the guild hears of it.
    player().setPotionEa(0, 100000);
    ASSERT_FALSE(player().isBattleOk());
    game.tap("Restart");
    game.step();
    EXPECT_TRUE(game.told("Your potions are too heavy to carry."));
    EXPECT_EQ(sent(kEnter), 2);
    EXPECT_EQ(entries(1), 1);
    player().setPotionEa(0, -100000);
    game.wait(3);  // Until the words have gone.
    game.tap("Restart");
    game.until([] { return !director().isFading() && entries(1) == 0; }, 4, "the retry");
    EXPECT_EQ(sent(kEnter), 3) << "a retry is an entry too";

    // With the last entry spent, a retry is refused and the box stays.
    enemy();
    game.back();
    game.tap("Restart");
    game.step();
    EXPECT_TRUE(game.sees("This boss has no entries left today."));
    EXPECT_TRUE(game.sees("Paused"));
    EXPECT_EQ(sent(kEnter), 3);
    game.tap("Close");

    game.tap("main_top_pause.png");
    shot("pause_button_box");
    EXPECT_TRUE(game.sees("Entries left: 0"));
    game.tap("To Guild");
    EXPECT_TRUE(isInHub());
    EXPECT_TRUE(guildHubOpenedOnBossTab());
    EXPECT_EQ(sent(kClear), 0);
}

/// The verdict comes seconds after the boss's fall: a game closed in between has told the guild already.
TEST_F(BossGuildScene, TheGuildHearsOfTheClearAsTheBossFallsAndOnlyOnce) {
    enterGuildBoss(0);
    enemy().setDie();
    // As a real boss's fall tells the battle; the dummy does not.
    units().bossFell();
    game.step();
    EXPECT_EQ(sent(kClear), 1);
    EXPECT_FALSE(game.sees("Victory"));
    game.until("Victory", 8);
    EXPECT_EQ(sent(kClear), 1);
}

/// The guild server out of reach as the boss falls, as when the game is closed before the report leaves or its answer
/// comes: the save owes the clear from the fall's write, and the next opening sends it again, once, for the guild and
/// the difficulty of the battle.
TEST_F(BossGuildScene, AClearThatTheGuildNeverAnsweredIsSentAgainAtTheNextOpeningAndPaysOnce) {
    ASSERT_TRUE(guildServer().readJsonGuildInfo_01(R"({"guild_name":"R&D","guild_id":"G7","guild_level":2})"));
    player().setBossGuildDifficulty(0, 2);
    const int difficulty = player().getBossGuildDifficulty(0);
    guildAnswers(kClear, std::nullopt);
    enterGuildBoss(0);
    enemy().setDie();
    units().bossFell();
    game.step();
    const Json::Value owed = game.saved(driver::kOwedResultsKey);
    ASSERT_EQ(owed.size(), 1u) << owed.toStyledString();
    EXPECT_EQ(owed[0]["mode"].asString(), "guild boss");
    EXPECT_EQ(owed[0]["guild_id"].asString(), "G7");
    EXPECT_EQ(owed[0]["difficulty"].asInt(), difficulty);
    EXPECT_EQ(sent(kClear), 1);
    ASSERT_FALSE(game.saved(driver::kInPlayKey).isNull()) << "the verdict is seconds away";

    // Closed before the verdict: the opening settles the battle in play, and sends the clear that it won.
    const double held = coins();
    guildAnswers(kClear, "guild_boss_clear_complate");
    reopen();
    EXPECT_TRUE(game.told("guild boss"));
    EXPECT_EQ(sent(kClear), 2);
    EXPECT_NE(lastBody(kClear).find("guild_id=G7"), std::string::npos) << lastBody(kClear);
    EXPECT_NE(lastBody(kClear).find(formatText("boss_difficulty=%d", difficulty)), std::string::npos);
    EXPECT_NE(lastBody(kClear).find("request_id=" + owed[0]["key"].asString()), std::string::npos)
        << "under the name that the first report bore";
    EXPECT_EQ(coins(), held + difficulty);
    EXPECT_TRUE(game.told("Your guild has now counted a guild"));
    EXPECT_TRUE(game.saved(driver::kOwedResultsKey).isNull());
    reopen();
    EXPECT_EQ(sent(kClear), 2);
}

TEST_F(BossGuildScene, AnOwedClearThatTheGuildRefusesIsToldAndOwedNoMore) {
    for (const char* refusal : {"no_user_data", "no_guild_data", "no_guild_member"}) {
        SCOPED_TRACE(refusal);
        Json::Value clear;
        ASSERT_TRUE(Json::Reader().parse(
            R"({"mode":"guild boss","guild_id":"G7","guild_name":"R&D","difficulty":3,"key":"1800000000-1"})", clear));
        Json::Value owed(Json::arrayValue);
        owed.append(clear);
        saveStore().setArrayForKey(driver::kOwedResultsKey, owed, kFlush);
        const double held = coins();
        guildAnswers(kClear, refusal);
        reopen();
        EXPECT_TRUE(game.told("Your guild did not count a guild"));
        EXPECT_TRUE(game.saved(driver::kOwedResultsKey).isNull());
        EXPECT_EQ(coins(), held);
    }
}

/// Each clear settles an entry of its own on the guild server: one that it never answered is still owed after a later
/// battle's clear has been answered, and the next opening sends it again.
TEST_F(BossGuildScene, AClearStillOwedOutlastsTheAnswerToALaterOne) {
    ASSERT_TRUE(guildServer().readJsonGuildInfo_01(R"({"guild_name":"R&D","guild_id":"G7","guild_level":2})"));
    const int first = player().getBossGuildDifficulty(0), second = player().getBossGuildDifficulty(1);
    guildAnswers(kClear, std::nullopt);
    enterGuildBoss(0);
    beatBoss();
    // The guild server's silence is told.
    game.tap("OK");
    game.tap("To Guild");
    ASSERT_TRUE(isInHub());

    guildAnswers(kClear, "guild_boss_clear_complate");
    enterGuildBoss(1);
    const double held = coins();
    beatBoss();
    game.until([&] { return coins() == held + second; }, 2, "the second clear's coins");
    const Json::Value owed = game.saved(driver::kOwedResultsKey);
    ASSERT_EQ(owed.size(), 1u) << owed.toStyledString();
    EXPECT_EQ(owed[0]["difficulty"].asInt(), first);

    reopen();
    EXPECT_EQ(sent(kClear), 3);
    EXPECT_EQ(coins(), held + second + first);
    EXPECT_TRUE(game.saved(driver::kOwedResultsKey).isNull());
}

TEST_F(BossGuildScene, AnOwedClearThatNamesNoGuildOrNoDifficultyThatThereIsIsNotSent) {
    Json::Value owed(Json::arrayValue);
    for (const char* forged : {R"({"mode":"guild boss","guild_id":"G7","guild_name":"R&D","difficulty":100000})",
                               R"({"mode":"guild boss","guild_id":"","guild_name":"R&D","difficulty":3})",
                               R"({"mode":"guild boss","guild_id":7,"difficulty":3})", R"("guild boss")"}) {
        Json::Value entry;
        ASSERT_TRUE(Json::Reader().parse(forged, entry));
        owed.append(entry);
    }
    saveStore().setArrayForKey(driver::kOwedResultsKey, owed, kFlush);
    const double held = coins();
    reopen();
    EXPECT_EQ(sent(kClear), 0);
    EXPECT_EQ(coins(), held);
}

TEST_F(BossGuildScene, ABossFelledBeneathThePauseButtonsBoxIsStillReportedWhenThePlayerLeavesFromIt) {
    enterGuildBoss(0);
    Dummy& falls = enemy();
    game.tap("main_top_pause.png");
    ASSERT_TRUE(game.sees("Paused"));
    falls.setDie();
    game.tap("Leave");
    ASSERT_TRUE(isInHub());
    EXPECT_EQ(sent(kClear), 1);
}

TEST_F(BossGuildScene, ADefeatOffersTheBonusWhichPaysItsMaterialOnceHoweverOftenItIsTapped) {
    const int held = material(19);
    enterGuildBoss(1);
    loseTo("Defeated");
    shot("defeat");
    EXPECT_TRUE(game.sees("Entries left: 1"));
    EXPECT_EQ(sent(kClear), 0);

    const auto bonus = centreOf(*director().getRunningScene(), "Bonus");
    ASSERT_TRUE(bonus);
    for (int tap = 0; tap < 2; ++tap) {
        director().input().touchBegan(*bonus);
        director().input().touchEnded(*bonus);
    }
    game.step();
    game.wait(1);
    EXPECT_TRUE(isInHub());
    game.until([&] { return material(19) == held + 30; }, 4, "the bonus");
    game.wait(3);
    EXPECT_EQ(material(19), held + 30);
    EXPECT_EQ(game.saved("grocery_019_values").asInt(), held + 30) << "a game closed now keeps the bonus";
    EXPECT_EQ(entries(1), 1) << "the bonus spends no entry";
}

TEST_F(BossGuildScene, WithoutAVideoTheBonusSaysSoAndTheBoxStays) {
    const engine::ScopedService<RewardedAds, NoVideos> noVideos;
    const int held = material(18);
    enterGuildBoss(0);
    beatBoss();
    game.tap("Bonus");
    game.until("No video", 1);
    game.back();
    game.step();
    EXPECT_TRUE(game.sees("Victory"));
    EXPECT_EQ(material(18), held);
    game.tap("To Guild");
    EXPECT_TRUE(isInHub());
}

TEST_F(BossGuildScene, AGuildServerThatRefusesOrMissesTheClearCostsTheBattleNothingAndIsToldOf) {
    player().resetBossGuildCount(0);
    guildAnswers(kClear, "no_guild_member");
    enterGuildBoss(0);
    double held = coins();
    beatBoss();
    EXPECT_EQ(coins(), held);
    game.tap("To Guild");
    ASSERT_TRUE(isInHub());
    EXPECT_TRUE(game.told("Not a member of this guild.")) << "the guild's answers wait for the hub";

    // A request that never reaches the guild is said at once, in a box over the battle's.
    player().resetBossGuildCount(0);
    guildAnswers(kEnter, "guild_boss_enter_complate");
    guildAnswers(kClear, std::nullopt);
    enterGuildBoss(0);
    held = coins();
    beatBoss();
    game.until("Network error", 2);
    game.back();
    game.step();
    EXPECT_TRUE(game.sees("Victory")) << "the box does not wait for the guild";
    EXPECT_EQ(coins(), held);
    game.tap("To Guild");
    EXPECT_TRUE(isInHub());
}

TEST_F(BossGuildScene, ABossWhoCannotBeMadeLeavesAnEmptyFieldThatIsNoClearForTheGuild) {
    unit_factory::registerType(UnitType::GuildBoss, nullptr);
    enterGuildBoss(0);
    game.wait(8);
    EXPECT_FALSE(game.sees("Victory"));
    EXPECT_EQ(sent(kClear), 0);
    game.tap("main_top_pause.png");
    game.tap("To Guild");
    EXPECT_TRUE(isInHub());
    EXPECT_EQ(sent(kClear), 0);
}

TEST_F(BossGuildScene, AnEntryThatTheGuildServerDidNotRecordSpendsNothingStartsNothingAndIsToldInWords) {
    const TextId unreadable{"pop_pvp", 13};
    const struct {
        const char* name;
        /// None for a server that never answers.
        std::optional<std::string> answer;
        /// The words, or none for any: a request that failed on the way is told by the guild's message box.
        std::optional<TextId> told;
    } cases[] = {
        {"ServerError", httpReply("500 Internal Server Error", "guild_boss_enter_complate"), {}},
        {"Garbage", httpReply("200 OK", std::string("\x01\xff{[\"", 5)), unreadable},
        {"WebPage", httpReply("200 OK", "<html><body>502 Bad Gateway</body></html>"), unreadable},
        {"WrongShape", httpReply("200 OK", R"({"a":[1,2,3]})"), unreadable},
        {"Refused", httpReply("200 OK", "no_guild_member"), TextId{"pop_guild", 109}},
        // The server's count of the day's entries, which may be of the player's own later day.
        {"EntriesSpent", httpReply("200 OK", "no_entries_left"), TextId{"main", 115}},
        {"HangsUp", std::string(), {}},
        {"Hangs", std::nullopt, {}},
    };
    const double held = coins();
    struct RecordedBoxes final : engine::MessageBoxes {
        void show(const std::string&, const std::string& text) override { texts.push_back(text); }
        std::vector<std::string> texts;
    };
    const engine::ScopedService<engine::MessageBoxes, RecordedBoxes> boxes;
    for (const auto& [name, answer, told] : cases) {
        SCOPED_TRACE(name);
        boxes->texts.clear();
        const MisbehavingServer server(answer);
        guildAnswersFrom(kEnter, server);
        const int asked = sent(kEnter);
        ASSERT_TRUE(startGuildBoss(0));
        // The request is answered, or given up, as it leaves; the game hears of it on the next frame.
        ASSERT_EQ(sent(kEnter), asked + 1);
        // A server that never answers may take the connection only after the game has given it up.
        if (answer) {
            EXPECT_EQ(server.accepted(), 1);
        }
        game.wait(1.5);
        EXPECT_TRUE(isInHub());
        EXPECT_EQ(entries(0), 2);
        EXPECT_EQ(game.saved("boss_Guild_count_00").asInt(), 2);
        EXPECT_FALSE(battle_in_play::read());
        EXPECT_EQ(coins(), held);
        auto lines = support::toldLines();
        lines.insert(lines.end(), boxes->texts.begin(), boxes->texts.end());
        EXPECT_THAT(lines, testing::Not(testing::IsEmpty()));
        if (told) {
            EXPECT_THAT(lines, testing::Contains(text(*told)));
        }
        for (const std::string& line : lines) {
            for (const char* raw : {"<html", "{\"a\"", "\x01", "no_guild_member", "no_entries_left"})
                EXPECT_THAT(line, testing::Not(testing::HasSubstr(raw)));
        }
        dismissMessages(*director().getRunningScene());
    }
    // Nothing is left awaited: the entry that the server records begins the battle.
    guildAnswersAsAsked(kEnter);
    enterGuildBoss(0);
    EXPECT_EQ(entries(0), 1);
    EXPECT_EQ(coins(), held + 5);
    EXPECT_EQ(sent(kClear), 0);
}

/// The save in a body that uploads it, with the three escapes that the body makes undone.
Json::Value uploadedSave(const std::string& body) {
    const std::size_t at = body.find("user_data=");
    std::string text;
    for (std::size_t i = at + 10; at != std::string::npos && i < body.size() && body[i] != '&'; ++i) {
        const bool escape = body[i] == '%' && i + 2 < body.size();
        text += escape ? static_cast<char>(std::stoi(body.substr(i + 1, 2), nullptr, 16)) : body[i];
        if (escape) i += 2;
    }
    Json::Value save;
    Json::Reader().parse(text, save);
    return save;
}

/// A kill while an entry is heard, from the guild hub or as a retry, leaves its coins paid and the entry spent, with
/// the battle begun, or neither; and the server's copy of the save, sent after it, holds both.
TEST_F(BossGuildScene, AnEntryPaysItsCoinsAndSpendsItselfInOneWriteThatTheServersCopyHolds) {
    const double held = coins();
    const KillPoints kills;
    const auto entered = [&](int spent) {
        const Json::Value uploaded = uploadedSave(lastBody("user_data_save.php"));
        EXPECT_EQ(uploaded["guild_coin"].asDouble(), held + 5 * spent);
        EXPECT_EQ(uploaded["boss_Guild_count_01"].asInt(), 2 - spent);
    };
    enterGuildBoss(1);
    ASSERT_EQ(entries(1), 1);
    entered(1);
    enemy();
    game.back();
    game.until("Paused", 1);
    game.tap("Restart");
    game.until([] { return !director().isFading() && entries(1) == 0; }, 4, "the retry");
    entered(2);
    ASSERT_FALSE(kills.left().empty());
    for (const KillPoints::Left& kill : kills.left()) {
        const double paid = (kill.save["guild_coin"].asDouble() - held) / 5;
        EXPECT_EQ(2 - kill.save["boss_Guild_count_01"].asInt(), paid) << kill.save.toStyledString();
    }
}

TEST_F(BossGuildScene, ARefusedStartSpendsNothingAndTellsTheGuildNothing) {
    for (int spent = 0; spent < 2; ++spent) player().setBossGuildCount(0, 1);
    EXPECT_EQ(guildBossRefusal(0), BonusBossRefusal::NoEntries);
    EXPECT_FALSE(startGuildBoss(0));
    EXPECT_EQ(guildBossRefusal(kGuildBossCount), BonusBossRefusal::Unknown);
    EXPECT_FALSE(startGuildBoss(kGuildBossCount));
    game.step();
    EXPECT_TRUE(isInHub());
    EXPECT_EQ(sent(kEnter), 0);
}

}  // namespace

namespace {

bool isDecided(const driver::Game& game) {
    return game.sees("victory.png") || game.sees("defeat.png");
}

/// The real boss at the difficulty chosen for him, from his arrival to the box, with a picture of every moment.
void fightRealGuildBoss(driver::Game& game, int boss, int difficulty, const std::string& who) {
    const auto shot = [&](const std::string& moment) {
        if (std::getenv("ZARVOLUN_SHOTS")) game.shot(formatText("boss_guild_%s_%s.png", who.c_str(), moment.c_str()));
    };
    // A member of a guild, whose server records his entry.
    const auto entry = std::ranges::find(driver::battleEntries(), "guild boss", &driver::BattleEntry::name);
    std::ostringstream ignored;
    driver::runScript(game, std::string(entry->join), ignored);
    player().setAutoType(AutoMode::PotionsAndSkills);
    player().setBossGuildDifficulty(boss, difficulty - 1);
    ASSERT_TRUE(startGuildBoss(boss));
    game.until([] { return units().getMon() != nullptr; }, 10, "the boss");
    // Once he has run in, and his banner has gone.
    game.wait(2.5);
    shot("fight");
    game.back();
    ASSERT_TRUE(game.sees("Paused"));
    shot("pause");
    game.tap("Close");
    game.tap("main_top_pause.png");
    ASSERT_TRUE(game.sees("Paused"));
    shot("pause_button_box");
    game.tap("Continue");
    for (int second = 0; second < 600 && !isDecided(game); ++second) game.wait(1);
    ASSERT_TRUE(isDecided(game));
    game.until("Victory|Defeated", 5);
    shot("box");
}

TEST(BossGuildBattle, ALatePlayerFellsTheRealBossAtTheEighthDifficultyAndAMidPlayerFallsToTheTenth) {
    const struct {
        driver::Player who;
        const char* name;
        int boss, difficulty;
        const char* verdict;
    } cases[] = {{driver::Player::Late, "late", 0, 8, "Victory"}, {driver::Player::Mid, "mid", 2, 10, "Defeated"}};
    for (const auto& [who, name, boss, difficulty, verdict] : cases) {
        driver::Game game({.player = who});
        fightRealGuildBoss(game, boss, difficulty, name);
        EXPECT_TRUE(game.sees(verdict)) << name;
        game.tap("To Guild");
        EXPECT_TRUE(ui::hub()->isRunning()) << name;
    }
}

}  // namespace
