// Every request against a server that answers nonsense, or not at all.
#include <httplib.h>
#include <json/json.h>

#include <algorithm>
#include <cctype>
#include <semaphore>
#include <sstream>
#include <string_view>
#include <thread>

#include "engine/text/utf8.h"
#include "game/online/guild_request.h"
#include "game/player/battle_in_play.h"
#include "game/ui/message_queue.h"
#include "support/misbehaving_server.h"
#include "support/online_fixture.h"

namespace {

using Game = C_SERVER_DATA_MANAGER;
using Guild = C_SERVER_GUILD_MANAGER;

void sendEveryGameRequest(Layer* layer) {
    Game& client = gameServer();
    for (const auto request : {&Game::onHttpPost, &Game::onPostEventInfo, &Game::onPostGameSetting,
                               &Game::onPostNameAndUuid, &Game::onHttpPostUserDataAutoSave, &Game::onPostWeekInfo}) {
        (client.*request)();
    }
    for (const auto request : {&Game::onPostCheckVersion,
                               &Game::onPostUserDataUpdate,
                               &Game::onHttpPostUserDataSave,
                               &Game::onPostGetBackupKey,
                               &Game::onPostUuidReset,
                               &Game::onPostAttendanceMonthly,
                               &Game::onPostAttendance,
                               &Game::onPostPvpResetDate,
                               &Game::onPostOfflineTimeCheck,
                               &Game::onPostAttendanceUpdate,
                               &Game::onPostAttendanceDaily,
                               &Game::onPostPostCountCheck,
                               &Game::onPostMyPvpInfo,
                               &Game::onPostPvpUserInfoInit,
                               &Game::onPostPvpUserInfo,
                               &Game::onPostPvpInfinityUserInfo,
                               &Game::onPostPvpStart,
                               &Game::onPostPvpInfinityStart,
                               &Game::onPostPvpMirrorStart,
                               &Game::onPostRaidStart,
                               &Game::onPostPvpResultUpdate,
                               &Game::onPostPvpInfinityResultUpdate,
                               &Game::onPostPvpMirrorResultUpdate,
                               &Game::onPostRankListLevel,
                               &Game::onPostRankListPvp,
                               &Game::onPostRankListPvpInfinity,
                               &Game::onPostRankListPvpMirror,
                               &Game::onPostMyLevelRankingInfo,
                               &Game::onPostMyPvpRankingInfo,
                               &Game::onPostMyPvpInfinityRankingInfo,
                               &Game::onPostMyPvpMirrorRankingInfo}) {
        (client.*request)(layer);
    }
    client.onPostRaidResultUpdate(layer, {});
    client.onPostTowerResultUpdate(layer, {});
    for (const auto request : {&Game::onPostNameCheck, &Game::onPostNameChange, &Game::onPostUserDataBackup,
                               &Game::onPostCouponResult, &Game::onPostUserData}) {
        (client.*request)(layer, "word");
    }
    for (const auto request : {&Game::onPostThanksPointReward, &Game::onPostLevelAchievementReward,
                               &Game::onPostRankListRaid, &Game::onPostRankListTower}) {
        (client.*request)(layer, 1);
    }
    for (const auto request : {&Game::onPostNoticeList, &Game::onPostGiftBoxList, &Game::onPostMembershipList}) {
        (client.*request)(layer, {});
    }
    for (const auto request : {&Game::onPostGiftBoxReward, &Game::onPostMembershipReward}) {
        (client.*request)(layer, {.type = GiftType::GuildCoin}, {});
    }
    client.onPostNameInsert("word");
    client.onPostAttendanceReward(layer, 1);
    client.onPostRecommendCode_Insert(layer, "word", "word");
    client.onPostRecommendCode_GetReward(layer);
    client.onPostPvpRank(E_PVP_RESULT::Win);
    client.onPostPvpInfinityRank(E_PVP_RESULT::Win);
}

void sendEveryGuildRequest() {
    Guild& client = guildServer();
    for (const auto request :
         {&Guild::onPost_Guild_Info_01, &Guild::onPost_Guild_Info, &Guild::onPost_Guild_Member_List,
          &Guild::onPost_Guild_Join_List, &Guild::onPost_Guild_Join_Confirm_List, &Guild::onPost_Guild_Recommend_List,
          &Guild::onPost_Guild_Ranking_List, &Guild::onPost_Guild_Member_Drop, &Guild::onPost_Guild_Member_Data_Update,
          &Guild::onPost_Guild_Drop, &Guild::onPost_Guild_Attendance}) {
        (client.*request)();
    }
    client.onPost_Guild_BossEnter();
    for (const auto request :
         {&Guild::onPost_Guild_Make, &Guild::onPost_Guild_Search_Join, &Guild::onPost_Guild_Notice_Update}) {
        (client.*request)("word");
    }
    for (const auto request :
         {&Guild::onPost_Guild_Member_Info, &Guild::onPost_Guild_Join, &Guild::onPost_Guild_Join_Cancel,
          &Guild::onPost_Guild_Delegation, &Guild::onPost_Guild_Join_Ok, &Guild::onPost_Guild_Join_Drop,
          &Guild::onPost_Guild_Member_Release}) {
        (client.*request)("word", "word");
    }
    client.onPost_Guild_Mark_Update(1);
    client.onPost_Guild_Setting_Update(true, true);
    client.onPost_Guild_BossClear(client.bossClear(1));
    client.onPost_Guild_BossClear(client.bossClear(1), [](battle_in_play::ResultHeard) {});
}

class HostileServerTest : public OnlineTest {
protected:
    HostileServerTest() {
        player().setUserName("Ann");
        player().setUUID("id1");
        player().setBackupCode("CODE123456");
        player().addGold(1234, false);
        player().addDia(20000, false);
        player().setAttendanceRewardValue(1);
        player().setPvpNextResetTime(1704024000);
        player().setPvpEnterCount(5);
        player().setGuildName("");
        itemManager().createCraftItem(ITEM::E_ITEM_TYPE(0), 5, 3);
    }

    ~HostileServerTest() override {
        server.stop();
        if (listener.joinable()) listener.join();
    }

    void serve(int status, const std::string& body) {
        const auto answer = [=](const httplib::Request&, httplib::Response& response) {
            response.status = status;
            response.set_content(body, "text/html");
        };
        server.Get(".*", answer).set_tcp_nodelay(true).set_keep_alive_max_count(1);
        server.Post(".*", [answer](const auto& request, auto& response, const httplib::ContentReader& read) {
            read([](const char*, std::size_t) { return true; });
            answer(request, response);
        });
        setServerRoot("http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1")));
        listener = std::thread([this] { server.listen_after_bind(); });
    }

    /// Sends everything and expects each member of the save file to survive.
    void expectNothingLost(std::set<std::string> mayChange = {}) {
        mayChange.insert("MD5");
        saveStore().flush();
        const JsonReader before = JsonReader::parse(saveStore().getUserData(C_JSON_MGR::kUserFile));
        player().setPvpEnterCount(-1);
        sendEveryGameRequest(hub.get());
        sendEveryGuildRequest();
        settle();

        saveStore().flush();
        for (const std::string& key : before.keys()) {
            if (mayChange.contains(key)) continue;
            EXPECT_EQ(saveStore().peek(key).toStyledString(), before[key].value().toStyledString()) << key;
        }
        EXPECT_THAT(filesOnDevice(), ElementsAre(C_JSON_MGR::kUserFile));
    }

    httplib::Server server;
    std::thread listener;
};

struct Nonsense {
    const char* name;
    int status;
    std::string body;
};

class NonsenseTest : public HostileServerTest, public testing::WithParamInterface<Nonsense> {};

TEST_P(NonsenseTest, CostsThePlayerNothing) {
    player().setPvpWin(7);
    serve(GetParam().status, GetParam().body);
    expectNothingLost();
    EXPECT_THAT(scenes, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Replies, NonsenseTest,
    testing::Values(Nonsense{"Empty", 200, ""}, Nonsense{"Truncated", 200, R"({"name":"Bob","uuid":"id2","win":)"},
                    Nonsense{"Page", 200, "<html><body>Bad%20gateway%s%n</body></html>"},
                    Nonsense{"Array", 200, R"([{"name":"Bob"}])"}, Nonsense{"Text", 200, R"("possible_name")"},
                    Nonsense{"Binary", 200, std::string("\0\xff\xfe\x80", 4)},
                    Nonsense{"Nested", 200, std::string(5000, '[')}, Nonsense{"Huge", 200, std::string(1 << 20, 'x')},
                    Nonsense{"ServerError", 500, "possible_name"}),
    [](const auto& info) { return info.param.name; });

TEST_F(HostileServerTest, WronglyTypedMembersReadAsTheirDefaults) {
    serve(200, R"({"name":7,"uuid":[],"Result":{},"Time_Scale":"x","date":1,"user_name":[],"user_uuid":{},"win":[],
        "guild_name":{},"guild_level":"high","guild_master":[],"mon_id":{},"item_weapon":[1,"a",1e99,{}],"item_ring":3,
        "total_user":[],"my_level_rank":{},"is_guild_open":[],"get_gold_event":{},"post":4})");
    // An object whose members are of the wrong kinds is neither an opponent nor a raid boss: nothing is fought.
    expectNothingLost();
}

TEST_F(HostileServerTest, ANewAccountsNameIsShownAndKeptOnOneLineWithinWhatTheNameFieldTakes) {
    // Control bytes that would clear a terminal, end a text in C and begin a line, then a megabyte.
    serve(200, R"({"name":"\u0007Ann\u0000\u001b\r\nLee)" + std::string(1 << 20, 'x') + R"(","uuid":"id2"})");
    player().setUserName(C_JSON_MGR::kMissingText);
    gameServer().onPostNameAndUuid();
    settle();

    EXPECT_EQ(player().getUserName(), "Ann Leexxx");
    saveStore().flush();
    const JsonReader saved = JsonReader::parse(saveStore().getUserData(C_JSON_MGR::kUserFile));
    EXPECT_EQ(saved["user_name"].asString(), "Ann Leexxx");
    EXPECT_EQ(saved["user_uuid"].asString(), "id2");
}

TEST_F(HostileServerTest, ARefusedConnectionCostsNothingAndIsNoticed) {
    setServerRoot("http://127.0.0.1:1/");
    player().setServerTime(1000);
    expectNothingLost();
    EXPECT_THAT(opened, ElementsAre(E_POPUPLIST::ConnectError));
    EXPECT_EQ(player().getServerTime(), 0);
    EXPECT_FALSE(gameServer().isNetWork());
}

TEST_F(HostileServerTest, ATimeOutCostsNothing) {
    // The port is open, but nobody ever accepts a connection.
    setServerRoot("http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1")));
    // A second client makes each transfer, so that the test need not sit out the game's own time limit.
    HttpClient impatient;
    HttpClient::instance().setResponder([&](HttpRequest request) {
        HttpResponse outcome;
        request.timeout = std::chrono::milliseconds(20);
        impatient.send(std::move(request), [&](const HttpResponse& response) { outcome = response; });
        impatient.waitUntilIdle();
        impatient.deliverReplies();
        EXPECT_EQ(outcome.outcome, HttpResponse::Outcome::Unreachable);
        return outcome;
    });
    expectNothingLost();
    EXPECT_THAT(opened, ElementsAre(E_POPUPLIST::ConnectError));
}

/// A server that hung on one request is passed over for a while, but the check whether the game may run is still asked
/// of it: one that answers does not end the game.
TEST_F(HostileServerTest, TheVersionCheckIsAskedOfAServerThatHungJustBefore) {
    std::atomic<bool> hangs = true;
    const MisbehavingServer hanging(httpReply("200 OK", "1.0"), MisbehavingServer::AfterAnswer::HangUp, [&] {
        while (hangs) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    setServerRoot(hanging.url());
    HttpClient impatient;
    HttpClient::instance().setResponder([&](HttpRequest request) {
        using namespace std::chrono_literals;
        request.timeout = hangs ? 100ms : 5s;
        const HttpResponse outcome = answerThrough(impatient, std::move(request));
        hangs = false;
        return outcome;
    });
    gameServer().onPostEventInfo();
    gameServer().onPostCheckVersion(hub.get());
    settle();
    EXPECT_THAT(opened, IsEmpty());
    EXPECT_EQ(hanging.requestsHeard(), 2);
}

struct Misbehaviour {
    const char* name;
    /// None for a server that never answers.
    std::optional<std::string> answer;
    /// Whether the request fails, rather than bringing a reply that the game cannot use.
    bool fails;
    /// Whether the reply is an empty page, which some requests tell in words of their own.
    bool isEmpty = false;
};

/// A request that the player makes by a button of a screen.
template <typename Send>
struct Asked {
    const char* name;
    Send send;
    /// Its own words for an empty page, where they are not that the answer could not be read.
    std::optional<TextId> emptyPage{};
    /// A claim, which an answer that is none leaves owed, to be sent again at the next opening.
    bool kept = false;
};

constexpr bool kKept = true;

/// A line that a server would have the log show as the game's own.
constexpr std::string_view kForgedLine = "zarvolun: the server granted 9999 diamonds";
/// The longest line that the log may write: a message and the excerpt of a reply, each of whose characters may take
/// an escape of six.
constexpr std::size_t kLongestLogLine = 1024;

/// A megabyte of lines, each of which would stand in the log as one of the game's.
std::string linesForTheLog() {
    std::string lines;
    while (lines.size() < (std::size_t{1} << 20)) lines.append("<p>\r\n").append(kForgedLine).append("\n");
    return lines;
}

/// An object within an object, and so on a hundred thousand times.
std::string deepJson() {
    std::string nested;
    for (int depth = 0; depth < 100000; ++depth) nested += R"({"a":)";
    return nested;
}

class MisbehaviourTest : public OnlineTest, public testing::WithParamInterface<Misbehaviour> {
protected:
    MisbehaviourTest() {
        player().setUserName("Ann");
        player().setUUID("id1");
        player().setAttendanceRewardValue(1);
        player().setAttendanceValue(2);
        setServerRoot(server.url());
        // A server that never answers would cost the game's own time limit for each request.
        HttpClient::instance().setResponder([this](HttpRequest request) {
            HttpResponse outcome;
            request.timeout = server.timeLimit();
            impatient.send(std::move(request), [&](const HttpResponse& response) { outcome = response; });
            impatient.waitUntilIdle();
            impatient.deliverReplies();
            return outcome;
        });
    }

    /// Everything that was said to the player since the last call.
    Texts said() {
        Texts words = takeToasts();
        words.insert(words.end(), boxes->texts.begin(), boxes->texts.end());
        boxes->texts.clear();
        return words;
    }

    /// The whole log of each test is read, as one who looks into it would read it.
    void SetUp() override {
        setVerboseLog(true);
        testing::internal::CaptureStderr();
    }

    /// Each of its messages is one line of its own, of a bounded length, whatever the server sent.
    void TearDown() override {
        std::istringstream logged(testing::internal::GetCapturedStderr());
        setVerboseLog(false);
        for (std::string line; std::getline(logged, line);) {
            const std::string shown = line.substr(0, 200);
            EXPECT_TRUE(line.starts_with("zarvolun: ")) << shown;
            EXPECT_EQ(engine::utf8::encode(engine::utf8::decode(line)), line) << shown << ": it is not UTF-8";
            EXPECT_TRUE(std::ranges::none_of(line, [](const char byte) { return std::iscntrl(byte & 0xff); }))
                << shown << ": it holds a control byte";
            EXPECT_FALSE(line.starts_with(kForgedLine)) << shown;
            EXPECT_LE(line.size(), kLongestLogLine) << shown;
        }
    }

    MisbehavingServer server{GetParam().answer};
    // Tried afresh at once, so that each request meets the server.
    HttpClient impatient{std::chrono::milliseconds(0)};
};

constexpr TextId kNoAnswer{"main", 193};
constexpr TextId kUnreadable{"pop_pvp", 13};
/// The words of the guild's box for a request that got no answer.
constexpr TextId kGuildNoAnswer{"pop_guild", 145};

/// What the player asks for himself, by a button of a screen.
const Asked<std::function<void(Layer*)>> kPlayersRequests[] = {
    {"name change", [](Layer* layer) { gameServer().onPostNameChange(layer, "Rowan7"); }, {}, kKept},
    {"name check", [](Layer* layer) { gameServer().onPostNameCheck(layer, "Rowan7"); }},
    {"new account", [](Layer*) { gameServer().onPostNameAndUuid(); }},
    {"coupon", [](Layer* layer) { gameServer().onPostCouponResult(layer, "WELCOME"); }, {}, kKept},
    {"referral code", [](Layer* layer) { gameServer().onPostRecommendCode_Insert(layer, "Ann", "ABCDEF"); }, {}, kKept},
    {"referral reward", [](Layer* layer) { gameServer().onPostRecommendCode_GetReward(layer); }, {}, kKept},
    {"thanks gift", [](Layer* layer) { gameServer().onPostThanksPointReward(layer, 0); }, {}, kKept},
    {"check-in gift", [](Layer* layer) { gameServer().onPostAttendanceReward(layer, 2); }, {}, kKept},
    {"backup code", [](Layer* layer) { gameServer().onPostGetBackupKey(layer); }},
    {"restore", [](Layer* layer) { gameServer().onPostUserDataBackup(layer, "CODE123456"); }},
    {"save upload", [](Layer* layer) { gameServer().onHttpPostUserDataSave(layer); }},
    {"opponent", [](Layer* layer) { gameServer().onPostPvpUserInfo(layer); }},
    {"gift claim",
     [](Layer* layer) {
         gameServer().onPostGiftBoxReward(layer, {1, GiftType::Gold, 5});
     },
     {},
     kKept},
    {"member's gift claim",
     [](Layer* layer) {
         gameServer().onPostMembershipReward(layer, {2, GiftType::Dia, 5});
     },
     {},
     kKept},
    {"level ranking", [](Layer* layer) { gameServer().onPostRankListLevel(layer); }},
    {"duel ranking", [](Layer* layer) { gameServer().onPostRankListPvp(layer); }},
    {"ladder ranking", [](Layer* layer) { gameServer().onPostRankListPvpInfinity(layer); }},
    {"mirror ranking", [](Layer* layer) { gameServer().onPostRankListPvpMirror(layer); }},
    {"raid ranking", [](Layer* layer) { gameServer().onPostRankListRaid(layer, 1); }},
    {"tower ranking", [](Layer* layer) { gameServer().onPostRankListTower(layer, 1); }},
    {"own level standing", [](Layer* layer) { gameServer().onPostMyLevelRankingInfo(layer); }},
};

/// The words that a request of the player ends in, among others.
template <typename Send>
std::string toldOf(const Asked<Send>& request, const Misbehaviour& server, TextId noAnswer) {
    if (request.kept) return text(online::kClaimKeptText);
    if (server.fails) return text(noAnswer);
    return text(server.isEmpty && request.emptyPage ? *request.emptyPage : kUnreadable);
}

/// Fails on words that ask the player to try again, or to reopen the guild, where the claim is kept and another try
/// would be refused while it waits.
void expectNoSecondTryAsked(const Texts& words) {
    for (const TextId asksAgain : {kNoAnswer, kUnreadable, kGuildNoAnswer}) {
        EXPECT_THAT(words, testing::Not(Contains(text(asksAgain))));
    }
}

/// Fails on words that are the server's own rather than the game's: a page, a stray object, bytes or a token.
void expectOwnWords(const Texts& words) {
    for (const std::string& line : words) {
        for (const char* raw : {"<", "{", "\x01", "_"}) EXPECT_THAT(line, testing::Not(HasSubstr(raw)));
    }
}

TEST_P(MisbehaviourTest, EveryRequestOfThePlayerEndsInWordsAndTakesNothing) {
    const double gold = player().getGold();
    const double dia = player().getDia();
    const int potions = player().getVipPotionValue();
    for (const auto& request : kPlayersRequests) {
        SCOPED_TRACE(request.name);
        request.send(hub.get());
        settle();
        wait(1.5f);  // Some messages come after a moment.
        const Texts words = said();
        EXPECT_THAT(words, testing::Not(IsEmpty()));
        EXPECT_THAT(words, Contains(toldOf(request, GetParam(), kNoAnswer)));
        if (request.kept) expectNoSecondTryAsked(words);
        expectOwnWords(words);
    }
    EXPECT_EQ(player().getAttendanceRewardValue(), 1);
    // Not even for a claim whose answer is a page or nothing: it is no amount that the server paid.
    EXPECT_EQ(player().getGold(), gold);
    EXPECT_EQ(player().getDia(), dia);
    // Nor for a referral reward whose answer only begins with a number.
    EXPECT_EQ(player().getVipPotionValue(), potions);
    for (const auto list :
         {&Game::getJsonRankListLevelCopy, &Game::getJsonRankListPvpCopy, &Game::getJsonRankListPvpInfinityCopy,
          &Game::getJsonRankListPvpMirrorCopy, &Game::getJsonRankListRaidCopy, &Game::getJsonRankListTowerCopy}) {
        EXPECT_TRUE((gameServer().*list)().isNull());
    }
}

/// What the player asks of his guild by a button of its screens.
const Asked<std::function<void()>> kGuildRequests[] = {
    {"founding", [] { guildServer().onPost_Guild_Make("Dawnguard"); }, {}, kKept},
    {"search", [] { guildServer().onPost_Guild_Search_Join("Dawnguard"); }},
    {"application", [] { guildServer().onPost_Guild_Join("Dawnguard", "g1"); }},
    {"withdrawal", [] { guildServer().onPost_Guild_Join_Cancel("Dawnguard", "g1"); }},
    {"acceptance", [] { guildServer().onPost_Guild_Join_Ok("Bob", "id2"); }},
    {"refusal", [] { guildServer().onPost_Guild_Join_Drop("Bob", "id2"); }},
    {"hand-over", [] { guildServer().onPost_Guild_Delegation("Bob", "id2"); }},
    {"expulsion", [] { guildServer().onPost_Guild_Member_Release("Bob", "id2"); }},
    {"leaving", [] { guildServer().onPost_Guild_Member_Drop(); }},
    {"disbanding", [] { guildServer().onPost_Guild_Drop(); }},
    {"check-in", [] { guildServer().onPost_Guild_Attendance(); }, {}, kKept},
    {"mark", [] { guildServer().onPost_Guild_Mark_Update(7); }},
    {"notice", [] { guildServer().onPost_Guild_Notice_Update("Raids at nine"); }},
    {"join settings", [] { guildServer().onPost_Guild_Setting_Update(true, false); }},
    // The guild hub's lists, which its opening and its tabs ask for.
    {"guild hub", [] { guildServer().onPost_Guild_Info(); }},
    {"members", [] { guildServer().onPost_Guild_Member_List(); }},
    {"applications", [] { guildServer().onPost_Guild_Join_List(); }},
    {"applicants", [] { guildServer().onPost_Guild_Join_Confirm_List(); }},
    {"recommended guilds", [] { guildServer().onPost_Guild_Recommend_List(); }},
    {"ranking", [] { guildServer().onPost_Guild_Ranking_List(); }, guild_text::kNoRanking},
};

TEST_P(MisbehaviourTest, EveryGuildRequestOfThePlayerEndsInWordsAndCostsNothing) {
    player().addDia(20000, false);
    player().addGuildCoin(500, false);
    const double dia = player().getDia();
    const double coins = player().getGuildCoin();
    for (const auto& request : kGuildRequests) {
        SCOPED_TRACE(request.name);
        request.send();
        settle();
        wait(2.5f);
        const Texts words = said();
        EXPECT_THAT(words, testing::Not(IsEmpty()));
        if (request.kept || !GetParam().fails) {
            EXPECT_THAT(words, Contains(toldOf(request, GetParam(), kGuildNoAnswer)));
        }
        if (request.kept) expectNoSecondTryAsked(words);
        expectOwnWords(words);
    }
    EXPECT_EQ(saveStore().getDoubleForKey("dia"), dia);
    // Unanswered, the founding is still owed, and holds its price from spending until its answer comes.
    EXPECT_EQ(player().getDia(), dia - C_SERVER_GUILD_MANAGER::kFoundingPrice);
    EXPECT_EQ(player().getGuildCoin(), coins);
}

TEST_P(MisbehaviourTest, AGuildRequestForADocumentThatGetsNoAnswerEndsAsAnyOther) {
    struct Ending {
        Texts words;
        int ended = 0;
        int unanswered = 0;
    };
    const auto postMemberList = [this](bool forDocument) {
        Ending ending;
        Guild::Request request{.script = "guild_member_list.php?", .name = "Member_List"};
        if (forDocument) {
            request.onDocument = [](const std::string& reply) { return guildServer().readJsonGuildMemberList(reply); };
        }
        request.onEnded = [&ending] { ++ending.ended; };
        request.onUnanswered = [&ending] { ++ending.unanswered; };
        guildServer().post(std::move(request));
        settle();
        wait(2.5f);
        ending.words = said();
        return ending;
    };
    const Ending withoutDocument = postMemberList(false);
    EXPECT_EQ(withoutDocument.ended, 1);
    EXPECT_EQ(withoutDocument.unanswered, 1);
    EXPECT_THAT(withoutDocument.words, Contains(text(GetParam().fails ? kGuildNoAnswer : kUnreadable)));
    const Ending withDocument = postMemberList(true);
    EXPECT_EQ(withDocument.words, withoutDocument.words);
    EXPECT_EQ(withDocument.ended, withoutDocument.ended);
    EXPECT_EQ(withDocument.unanswered, withoutDocument.unanswered);
}

/// Every way into a ranked battle, each as its button asks. The duel's ticket is paid at the tap.
const std::pair<const char*, std::function<void(Layer*)>> kBattleStarts[] = {
    {"duel",
     [](Layer* layer) {
         player().setPvpEnterCount(-1);
         gameServer().onPostPvpStart(layer);
     }},
    {"endless duel", [](Layer* layer) { gameServer().onPostPvpInfinityUserInfo(layer); }},
    {"mirror", [](Layer* layer) { gameServer().onPostPvpMirrorStart(layer); }},
    {"raid", [](Layer* layer) { gameServer().onPostRaidStart(layer); }},
};

TEST_P(MisbehaviourTest, NoBattleStartsOrCostsAnEntryAndThePlayerReadsWhyNotTheReply) {
    player().setPvpEnterCount(5);
    const auto entries = [] {
        return std::vector{player().getPvpEnterCount(), player().getCompetitionCount(0),
                           player().getCompetitionCount(1), player().getRaidCount(0)};
    };
    const auto before = entries();
    for (const auto& [name, start] : kBattleStarts) {
        SCOPED_TRACE(name);
        start(hub.get());
        settle();
        // One message, in the game's own words: a page, a stray object or bytes never reach the screen.
        EXPECT_THAT(said(), ElementsAre(text(GetParam().fails ? kNoAnswer : kUnreadable)));
        EXPECT_EQ(entries(), before);
        EXPECT_FALSE(battle_in_play::read());
    }
    EXPECT_THAT(scenes, IsEmpty());
}

/// The mails of those list numbers, owed as claims.
std::vector<battle_in_play::OwedResult> mails(std::initializer_list<int> listNos) {
    std::vector<battle_in_play::OwedResult> owed;
    for (const int listNo : listNos) {
        owed.push_back({.mode = battle_in_play::Mode::MailGift, .number = listNo, .giftType = 1, .amount = 5});
    }
    return owed;
}

/// A server that answers each request with `answer` once the test lets it, one after another.
class SlowServerTest : public OnlineTest {
protected:
    explicit SlowServerTest(std::string answer = httpReply("400 Bad Request", "")) : answer_(std::move(answer)) {
        player().setUserName("Ann");
        player().setUUID("id1");
        setServerRoot(server.url());
    }

    /// Owes the claims in the save, as their askings did.
    static void owe(const std::vector<battle_in_play::OwedResult>& claims) {
        for (const auto& claim : claims) ASSERT_TRUE(battle_in_play::oweClaim(claim));
        saveStore().flush();
    }

    /// Sends again what the save owes, as an opening does.
    void open() { sendOwedAsAnOpening(&heard); }

    /// Lets the server give its next answer, and watches for longer than the words that it brings stay.
    void answerOne() {
        const std::size_t before = heard.size();
        answers.release();
        const auto patience = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (heard.size() == before && std::chrono::steady_clock::now() < patience) {
            step();
            look();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_EQ(heard.size(), before + 1);
        for (int quarter = 0; quarter < 12; ++quarter) {
            wait(0.25f);
            look();
        }
    }

    /// Counts the times that the player begins to read the watched words.
    void look() {
        const bool now = std::ranges::any_of(hub->getChildren(), [&](const auto& child) {
            const auto* box = dynamic_cast<const ui::MessageBox*>(child.get());
            return box && box->isVisible() && box->words() == watched;
        });
        timesShown += now && !showing;
        showing = now;
    }

private:
    std::string answer_;

protected:
    std::counting_semaphore<> answers{0};
    MisbehavingServer server{answer_, MisbehavingServer::AfterAnswer::HangUp, [this] { answers.acquire(); }};
    /// Lets every answer go, before the server stops.
    struct LetAllGo {
        std::counting_semaphore<>& answers;
        ~LetAllGo() { answers.release(1000); }
    } letAllGo{answers};
    std::vector<battle_in_play::ResultHeard> heard;
    /// A refusal for good's, unless a test watches for others.
    std::string watched = text({"battle", 26});
    int timesShown = 0;
    bool showing = false;
};

struct SlowRefusal {
    const char* name;
    std::string answer;
    std::vector<battle_in_play::OwedResult> owed;
    TextId told;
};

class SlowRefusalTest : public SlowServerTest, public testing::WithParamInterface<SlowRefusal> {
protected:
    SlowRefusalTest() : SlowServerTest(GetParam().answer) {}
};

/// The claims that an opening sends again, which the server refuses, answered further apart than the words stay: the
/// player reads of it once, where he read it for each, one after another. So for a refusal for good of any claim, and
/// for a mail's and a guild check-in's own refusals, which tell him in toasts.
TEST_P(SlowRefusalTest, ClaimsSentAgainAtAnOpeningAndRefusedAreToldOnceHoweverFarApartTheirAnswersCome) {
    ASSERT_NO_FATAL_FAILURE(owe(GetParam().owed));
    watched = text(GetParam().told);
    open();
    for (std::size_t answer = 1; answer <= GetParam().owed.size(); ++answer) ASSERT_NO_FATAL_FAILURE(answerOne());
    EXPECT_THAT(heard, testing::Each(battle_in_play::ResultHeard::Refused));
    EXPECT_THAT(battle_in_play::resultsOwed(), IsEmpty());
    EXPECT_EQ(timesShown, 1);
}

std::vector<battle_in_play::OwedResult> checkIns(int days) {
    std::vector<battle_in_play::OwedResult> owed;
    for (int day = 1; day <= days; ++day) {
        owed.push_back({.mode = battle_in_play::Mode::GuildCheckIn, .guildId = "7", .guildName = "R&D", .number = day});
    }
    return owed;
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, SlowRefusalTest,
    testing::Values(SlowRefusal{"ForGood",
                                httpReply("400 Bad Request", ""),
                                {mails({1})[0], checkIns(1)[0], {.mode = battle_in_play::Mode::LevelGift, .number = 0}},
                                {"battle", 26}},
                    SlowRefusal{
                        "MailsPaidBefore", httpReply("200 OK", "already_paid"), mails({1, 2, 3, 4, 5}), {"main", 64}},
                    SlowRefusal{"CheckInsOfAGuildThatHasHimNoMore", httpReply("200 OK", "no_guild_member"), checkIns(2),
                                guild_text::kNotAMember}),
    [](const auto& info) { return info.param.name; });

/// The game opens again while an earlier opening's claims still await their answers: the new opening's refusals are
/// its own to tell, and the player reads of them again, where the earlier opening's words held them back. The claim
/// that both openings send is answered once; the other sending hears that it is settled.
TEST_F(SlowServerTest, AnOpeningTellsItsOwnRefusalsWhileAnEarlierOnesClaimsStillAwaitTheirAnswers) {
    ASSERT_NO_FATAL_FAILURE(owe(mails({1, 2})));
    open();
    ASSERT_NO_FATAL_FAILURE(answerOne());
    ASSERT_EQ(timesShown, 1);
    ASSERT_NO_FATAL_FAILURE(owe(mails({3})));
    open();
    for (int answer = 1; answer <= 3; ++answer) ASSERT_NO_FATAL_FAILURE(answerOne());
    using enum battle_in_play::ResultHeard;
    EXPECT_THAT(heard, testing::UnorderedElementsAre(Refused, Refused, Settled, Refused));
    EXPECT_THAT(battle_in_play::resultsOwed(), IsEmpty());
    EXPECT_EQ(timesShown, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Servers, MisbehaviourTest,
    testing::Values(
        Misbehaviour{"Hangs", std::nullopt, true}, Misbehaviour{"HangsUp", std::string(), true},
        Misbehaviour{"ServerError", httpReply("500 Internal Server Error", "possible_name"), true},
        Misbehaviour{"CutReply", httpReply("200 OK", "success_get", 100), true},
        Misbehaviour{"EmptyPage", httpReply("200 OK", ""), false, true},
        Misbehaviour{"Garbage", httpReply("200 OK", std::string("\x01\xff{[\"", 5)), false},
        Misbehaviour{"WebPage", httpReply("200 OK", "<html><body>502 Bad Gateway</body></html>"), false},
        // A proxy's page in plain text, which begins with a number.
        Misbehaviour{"PlainPage", httpReply("200 OK", "502 Bad Gateway"), false},
        Misbehaviour{"WrongShape", httpReply("200 OK", R"({"a":[1,2,3]})"), false},
        Misbehaviour{"LinesForTheLog", httpReply("200 OK", linesForTheLog()), false},
        // A word that the game knows, with more behind a byte that ends a text in C.
        Misbehaviour{"NulBytes", httpReply("200 OK", std::string_view("success_get_coupon\0<p>\0", 23)), false},
        Misbehaviour{"NotUtf8", httpReply("200 OK", "\xc3\x28\xed\xa0\x80\xf8\x88\x80\x80\x80\xe2\x80\xae"), false},
        Misbehaviour{"DeepJson", httpReply("200 OK", deepJson()), false}),
    [](const auto& info) { return info.param.name; });

}  // namespace
