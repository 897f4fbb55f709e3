// The game server's client against canned replies.
#include <zip.h>

#include <array>

#include "engine/host/log.h"
#include "engine/scene/director.h"
#include "game/core/request_id.h"
#include "game/online/online.h"
#include "game/online/replies.h"
#include "game/ui/button.h"
#include "online_settings.h"
#include "support/kill_points.h"
#include "support/online_fixture.h"

namespace {

using Game = C_SERVER_DATA_MANAGER;
using enum HttpResponse::Outcome;

class GameClientTest : public CannedServerTest {
protected:
    /// Back in the hub, as a battle leaves it.
    void leaveBattle() {
        while (director().isFading()) step();
        director().popScene();
        step();
        ASSERT_TRUE(hub->isRunning());
    }

    /// What the save owes once the claim, asked by the player, got no answer.
    std::vector<battle_in_play::OwedResult> owedAfterAFailure(const std::function<void(Layer*)>& ask);

protected:
    using CannedServerTest::exchange;
    void exchange(void (Game::*request)(Layer*), std::string reply) {
        exchange([&] { (gameServer().*request)(hub.get()); }, std::move(reply));
    }

    static std::string zipOf(const std::string& member, const std::string& content) {
        const TempDir folder;
        zip_t* archive = zip_open((folder / "a.zip").c_str(), ZIP_CREATE, nullptr);
        zip_file_add(archive, member.c_str(), zip_source_buffer(archive, content.data(), content.size(), 0), 0);
        zip_close(archive);
        return files::read(folder / "a.zip").value();
    }
};

TEST(FormTest, EscapesOnlyWhatTheServerWouldMisread) {
    EXPECT_EQ(Form().text("a", "x&y=1+2 100% é").integer("b", -3).str(), "a=x%26y=1%2b2 100%25 é&b=-3");
    EXPECT_EQ(Form().real("a", 1234.9).truncated("b", 5e9 + 0.9).real("c", 0.126, 2).str(),
              "a=1235&b=5000000000&c=0.13");
    EXPECT_EQ(qURLencode("file/a_b c&\xe9.zip"), "file/a_b+c%26%e9.zip");
}

TEST_F(GameClientTest, TheDoneFlagFollowsTheLatestEventButNotTheBackgroundChecks) {
    exchange(&Game::onPostPostCountCheck, "");
    EXPECT_TRUE(gameServer().isNetWork());
    EXPECT_FALSE(guildServer().isNetWork());

    willReply("");
    willFail(Failed);
    gameServer().onPostEventInfo();
    gameServer().onPostGameSetting();
    gameServer().onHttpPost();
    gameServer().onPostWeekInfo();
    gameServer().onPostCheckVersion(hub.get());
    settle();
    EXPECT_FALSE(gameServer().isNetWork());
}

TEST_F(GameClientTest, AnOvertakenAnswerEndsNoWaitForTheRequestThatOvertookIt) {
    // The newer request is still unanswered when the older one's answer, success or failure, comes in.
    const struct {
        const char* name;
        std::function<void()> older;
        std::function<void()> newer;
    } cases[] = {
        {"a start sent again", [] { gameServer().onPostPvpMirrorStart(nullptr); },
         [] { gameServer().onPostPvpMirrorStart(nullptr); }},
        {"another raid's ranking", [] { gameServer().onPostRankListRaid(nullptr, 1); },
         [] { gameServer().onPostRankListRaid(nullptr, 2); }},
        {"another request", [] { gameServer().onPostPostCountCheck(nullptr); },
         [] { gameServer().onPostPvpMirrorStart(nullptr); }},
    };
    for (const auto& c : cases) {
        for (const bool olderFails : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (olderFails ? ", failed" : ", answered"));
            forget();
            olderFails ? willFail(Failed) : willReply("pvp_mirror_battle_start");
            willFail(NoResponse);
            c.older();
            c.newer();
            settle();
            EXPECT_FALSE(gameServer().isNetWork());
            EXPECT_FALSE(gameServer().hasFailed());
        }
    }
}

TEST_F(GameClientTest, AReplyOutlivesItsLayerAndItsClient) {
    willReply(R"({"date":"d","user_name":"a","user_uuid":"u"})");
    willReply("no archive");
    gameServer().onPostUserDataBackup(Layer::create(), "code");  // The layer is freed before the download ends.
    settle();
    EXPECT_EQ(scripts.size(), 2u);
    EXPECT_EQ(scene()->getChildren().size(), 1u);

    willReply("20000");
    gameServer().onPostAttendance(hub.get());
    Game::release();
    settle();
    EXPECT_THAT(opened, IsEmpty());
}

TEST_F(GameClientTest, CredentialsStayOutOfTheLog) {
    setVerboseLog(true);
    testing::internal::CaptureStderr();
    exchange(&Game::onPostGetBackupKey, "SECRETCODE");
    exchange(&Game::onPostMyPvpInfo, "");
    exchange([] { guildServer().onPost_Guild_Info(); }, "");
    const std::string logged = testing::internal::GetCapturedStderr();
    setVerboseLog(false);
    EXPECT_THAT(logged, HasSubstr("onRequest_Guild_Info completed"));
    EXPECT_THAT(logged, Not(testing::AnyOf(HasSubstr("id1"), HasSubstr("SECRETCODE"))));
}

TEST_F(GameClientTest, ThePlayerStateReachesTheServer) {
    registerOnline();
    exchange([] { player().getIsServerConnect(); }, "1700000000");
    EXPECT_EQ(player().getServerTime(), 1700000000);
    exchange(
        [] {
            for (int second = 0; second < 600; ++second) player().updatePlayTime(1);
        },
        "{}");
    EXPECT_THAT(scripts,
                testing::IsSupersetOf({"user_data_save.php?", "user_data_update.php?", "zarvolun_version.php"}));
}

TEST_F(GameClientTest, TheVersionReplyChoosesTheNotice) {
    const std::pair<const char*, std::vector<E_POPUPLIST>> cases[] = {
        {"1.101", {}}, {"", {}}, {"1.1011", {E_POPUPLIST::NeedUpdate}}, {"100.5", {E_POPUPLIST::ServerCheck}}};
    for (const auto& [reply, notices] : cases) {
        exchange(&Game::onPostCheckVersion, reply);
        EXPECT_EQ(opened, notices) << reply;
    }
    EXPECT_TRUE(player().getIsNeedUpdate() && player().getIsVersionPopup());

    exchange([] { gameServer().onPostCheckVersion(nullptr); }, "100");
    willFail(Failed);
    gameServer().onPostCheckVersion(hub.get());
    settle();
    EXPECT_THAT(opened, IsEmpty());
}

TEST_F(GameClientTest, ARenameStoresTheNameThatWasAcceptedAndAnotherWaitsForItsAnswer) {
    player().setIsExchangePossibleUserName(true);
    willReply("possible_name");
    gameServer().onPostNameChange(hub.get(), "First");
    // The server may have renamed the account already: another name waits until the first's answer is heard.
    gameServer().onPostNameChange(hub.get(), "Second");
    settle();
    EXPECT_EQ(player().getUserName(), "First");
    EXPECT_FALSE(player().getIsExchangePossibleUserName());
    EXPECT_THAT(takeToasts(), ElementsAre(text({"battle", 27}), text({"main", 334})));

    // Then it goes under the name that the first gave; refused, it leaves that name as it is.
    exchange([&] { gameServer().onPostNameChange(hub.get(), "Second"); }, "useing_name");
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_THAT(bodies[0], HasSubstr("user_name=First&change_name=Second&"));
    EXPECT_EQ(player().getUserName(), "First");
    EXPECT_THAT(takeToasts(), ElementsAre(text({"main", 144})));
    EXPECT_THAT(battle_in_play::resultsOwed(), IsEmpty());

    // A sender whom the server does not know is told so in words, where he read that the answer could not be read; he
    // keeps his name and his ticket, and nothing is owed.
    player().setIsExchangePossibleUserName(true);
    for (const auto& [reply, told] : {std::pair{online::kInvalidName, online::kUnknownNameText},
                                      {online::kInvalidUuid, online::kUnknownUuidText}}) {
        exchange([&] { gameServer().onPostNameChange(hub.get(), "Third"); }, std::string(reply));
        EXPECT_EQ(player().getUserName(), "First");
        EXPECT_TRUE(player().getIsExchangePossibleUserName());
        EXPECT_THAT(takeToasts(), ElementsAre(text(told)));
        EXPECT_THAT(battle_in_play::resultsOwed(), IsEmpty());
    }
}

/// Both referral scripts answer a sender whom the server does not know, by name or by identifier, with one word, which
/// no sending of either claim changes: the player is told so, is paid nothing, and owes neither claim any more. The
/// collection of his friends' potions read that word as none of the server's, said that it was kept and sent again,
/// and sent it again at every opening.
TEST_F(GameClientTest, AReferralClaimOfASenderWhomTheServerDoesNotKnowIsToldSoAndOwedNoMore) {
    const std::pair<const char*, std::function<void()>> claims[] = {
        {"a friend's code", [&] { gameServer().onPostRecommendCode_Insert(hub.get(), "Ann", "ABCDEF"); }},
        {"the friends' potions", [&] { gameServer().onPostRecommendCode_GetReward(hub.get()); }},
    };
    for (const auto& [what, ask] : claims) {
        SCOPED_TRACE(what);
        const int potions = player().getVipPotionValue();
        exchange(ask, "no_user_data");
        EXPECT_THAT(takeToasts(), ElementsAre(text(online::kNoAccountDataText)));
        EXPECT_THAT(battle_in_play::resultsOwed(), IsEmpty());
        EXPECT_EQ(player().getVipPotionValue(), potions);
        forgetEveryOwed();
    }
}

TEST_F(GameClientTest, ANameIsAcceptedOnlyByTheExactToken) {
    const auto check = [&] { gameServer().onPostNameCheck(hub.get(), "Bob"); };
    exchange(check, "possible_name");
    EXPECT_TRUE(gameServer().isName());
    exchange(check, "possible_name\n");
    EXPECT_FALSE(gameServer().isName());
    EXPECT_THAT(takeToasts(), ElementsAre(text(online::kUnreadableText)));
}

TEST_F(GameClientTest, SanctionsSetTheBlockStateAndSomeStopPlay) {
    struct Case {
        std::string result;
        int state, message;
        bool stopsPlay;
    };
    for (const Case& c : {Case{"block_01", 1, 174, false},
                          {"block_01_unlock", 0, 173, false},
                          {"block_02", 2, 176, true},
                          {"block_02_unlock", 0, 175, false},
                          {"block_03", 3, 177, true},
                          {"block_error", 5, 178, false},
                          {"not_useing_name_uuid", 4, 0, true},
                          {"news", 4, 0, false},
                          {"user_data_update_complete", 0, 0, false}}) {
        SCOPED_TRACE(c.result);
        exchange(&Game::onPostUserDataUpdate, R"({"Time_Scale":90061,"Result":")" + c.result + "\"}");
        EXPECT_EQ(player().getBlockType(), c.state);
        EXPECT_EQ(opened.size(), c.stopsPlay ? 1u : 0u);
        EXPECT_EQ(takeToasts(), c.message ? Texts{text({"main", c.message}, "01d 01:01:01")} : Texts{});
    }
    EXPECT_EQ(player().getGameBlockTime(), 90061u);
    EXPECT_EQ(std::ranges::count(bodies[0], '='), 65);
}

TEST_F(GameClientTest, AReplyWhoseCallingLayerHasClosedTellsTheHub) {
    willReply(R"({"Time_Scale":90061,"Result":"block_01"})");
    willReply("1700000000");
    gameServer().onPostUserDataUpdate(hub.get());
    // The arena names itself as it asks for the refill, and a start closes it before the first reply is in.
    gameServer().onPostPvpResetDate(Layer::create());
    settle();
    EXPECT_EQ(takeToasts(), Texts{text({"main", 174}, "01d 01:01:01")});
}

/// The server banks each absence within its twelve hours, and hands out with the latest those whose checks it never
/// answered: all that it hands out is paid, from ten minutes on.
TEST_F(GameClientTest, TimeAwayCountsFromTenMinutesAndPaysAllThatTheServerHandsOut) {
    int paid = 0;
    for (const auto& [reply, seconds] : {std::pair{"599", 0}, {"600", 600}, {"43800", 43800}}) {
        exchange(&Game::onPostOfflineTimeCheck, reply);
        EXPECT_EQ(player().takeTimeAwayToShow().seconds, seconds);
        if (seconds > 0) ++paid;
        EXPECT_EQ(savedFile()["offline_reward_count"].asInt(), paid);
        EXPECT_EQ(opened.size(), seconds > 0 ? 1u : 0u);
        EXPECT_THAT(battle_in_play::resultsOwed(), IsEmpty());
    }
    // No answer of the server's: it pays for no time away, and the check stays owed.
    const double gold = player().getGold();
    exchange(&Game::onPostOfflineTimeCheck, "none");
    EXPECT_EQ(player().takeTimeAwayToShow().absences, 0);
    EXPECT_EQ(player().getGold(), gold);
    EXPECT_THAT(opened, IsEmpty());
    EXPECT_THAT(battle_in_play::resultsOwed(), testing::SizeIs(1));
}

TEST_F(GameClientTest, ANewWeekdayRefillsItsBossesOnceADayOfTheServersCalendar) {
    constexpr int kDay = 86400;
    // Day 20816 of the calendar, 29 December 2026, is a Tuesday.
    constexpr int kTuesday = 20816 * kDay;
    const struct {
        int clock;
        const char* weekday;
        std::vector<int> refilled;
        int shown;
    } cases[] = {
        {kTuesday + 3600, "2", {1}, 2},
        {kTuesday + 7200, "2", {}, 2},
        {kTuesday + 4 * kDay, "6", {0, 1}, 6},
        {kTuesday + 5 * kDay, "7", {2, 3, 4}, 7},
        // A clock set two days back shows that weekday's bosses and refills none; forward again to the day already
        // played, nor those of that day.
        {kTuesday + 3 * kDay, "5", {}, 5},
        {kTuesday + 5 * kDay, "7", {}, 7},
        {kTuesday + 3 * kDay, "5", {}, 5},
        {kTuesday + 5 * kDay + 60, "7", {}, 7},
        {kTuesday + 6 * kDay, "1", {0}, 1},
        // The server's new day, told while the clock still reads a moment before its midnight, refills its bosses; and
        // so does that of a server whose days turn a few hours before the clock's.
        {kTuesday + 7 * kDay - 1, "2", {1}, 2},
        {kTuesday + 7 * kDay + 3 * 3600, "3", {2}, 3},
        // Without the server's clock the weekday waits for the next answer.
        {0, "4", {}, 3},
    };
    for (const auto& [clock, weekday, expected, shown] : cases) {
        for (int boss = 0; boss < 5; ++boss) player().setBossWeekCount(boss, 3);
        exchange(
            [clock] {
                player().setServerTime(clock);
                gameServer().onPostWeekInfo();
            },
            weekday);
        std::vector<int> refilled;
        for (int boss = 0; boss < 5; ++boss) {
            if (player().getBossWeekCount(boss) == 3) refilled.push_back(boss);
        }
        EXPECT_EQ(refilled, expected) << clock << ", " << weekday;
        EXPECT_EQ(player().getWeekInfo(), shown) << clock << ", " << weekday;
    }
}

TEST_F(GameClientTest, ThePvpDayTurnsAtTheStoredTime) {
    player().setPvpNextResetTime(5000);
    player().setPvpEnterCount(-player().getPvpEnterCount());
    exchange(&Game::onPostPvpResetDate, "4999");
    EXPECT_EQ(player().getPvpEnterCount(), 0);
    exchange(&Game::onPostPvpResetDate, "5000");
    EXPECT_EQ(player().getPvpEnterCount(), 10);
    EXPECT_EQ(player().getCompetitionCount(5), 3);
    EXPECT_EQ(player().getPvpNextResetTime(), 5000u + 86400);
}

/// A month, a day or a duel day that is not later than the stored one changes nothing and lowers nothing: the replies
/// of a clock set two days back and then forward to the same day find what the day renews taken, and only the next day
/// renews it, once.
TEST_F(GameClientTest, ADayNotLaterThanTheStoredOneChangesNothing) {
    constexpr int kDay = 86400;
    const struct {
        const char* what;
        void (Game::*ask)(Layer*);
        std::function<long long()> stored;
        std::function<void()> taken;
        std::function<int()> renewed;
        std::array<const char*, 3> backSameNext;
    } cases[] = {
        {"the month",
         &Game::onPostAttendanceMonthly,
         [] { return player().getAttendanceMonth(); },
         [] {
             player().setAttendanceMonth(30);
             player().setPackagePurchaseCount(0, 1);
         },
         [] { return player().getPackagePurchaseCount(0); },
         {"28", "30", "31"}},
        {"the day",
         &Game::onPostAttendance,
         [] { return player().getAttendanceDate(); },
         [] { player().setAttendanceDate(30); },
         [] { return player().getAttendanceTotalValue(); },
         {"28", "30", "31"}},
        {"the duel day",
         &Game::onPostPvpResetDate,
         [] { return player().getPvpNextResetTime(); },
         [] {
             player().setPvpNextResetTime(1'000'000'000 + kDay);
             player().setPvpEnterCount(-player().getPvpEnterCount());
         },
         [] { return player().getPvpEnterCount(); },
         {"999827200", "1000000000", "1000086400"}},
    };
    player().setServerTime(1'000'000'000);
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        each.taken();
        const long long stored = each.stored();
        const int before = each.renewed();
        for (const char* reply : {each.backSameNext[0], each.backSameNext[1]}) {
            exchange(each.ask, reply);
            EXPECT_EQ(each.stored(), stored) << reply;
            EXPECT_EQ(each.renewed(), before) << reply;
        }
        exchange(each.ask, each.backSameNext[2]);
        EXPECT_GT(each.stored(), stored);
        EXPECT_NE(each.renewed(), before);
    }
}

/// A new day that comes while no clock can be told, as after a failed request, waits for one: the running gold ticket,
/// which only the clock can tell, owes the day's gift. The clock is asked for, and once it is told the day is asked
/// for again, one request at a time however many clocks come meanwhile, and taken with the gift, paid once.
TEST_F(GameClientTest, ANewDayWithoutAClockWaitsForOneAndTheTicketsGiftWithIt) {
    constexpr int kClock = 1'000'000'000;
    player().setAttendanceDate(kClock / 86400 - 1);
    player().setGoldticketPossibleTime(kClock + 86400);
    const int stored = player().getAttendanceDate();
    const double diamonds = player().getDia();
    const std::string today = std::to_string(kClock / 86400);

    player().setServerTime(0);
    forget();
    willReply(today);
    willFail();  // the clock that the day asks for
    gameServer().onPostAttendance(hub.get());
    settle();
    EXPECT_EQ(player().getAttendanceDate(), stored);
    EXPECT_EQ(player().getGoldticketGetCount(), 0);
    EXPECT_EQ(scripts, (std::vector<std::string>{"attendance.php", "test2.php"}));

    // A day asked for again whose request fails waits on for the next clock.
    willReply(std::to_string(kClock));
    willFail();
    gameServer().onHttpPost();
    settle();
    EXPECT_EQ(player().getAttendanceDate(), stored);
    EXPECT_EQ(std::ranges::count(scripts, "attendance.php"), 2);

    // Three clocks come while the day that the first asks for again is on its way, as the many requests of an opening
    // ask for the clock: the one request is enough.
    for (int clock = 0; clock < 3; ++clock) willReply(std::to_string(kClock));
    willReply(today);
    for (int clock = 0; clock < 3; ++clock) gameServer().onHttpPost();
    settle();
    EXPECT_EQ(player().getAttendanceDate(), stored + 1);
    EXPECT_EQ(std::ranges::count(scripts, "attendance.php"), 3);
    EXPECT_EQ(player().getGoldticketGetCount(), 1);
    EXPECT_EQ(savedFile()["ticket_gold_get_count"].asInt(), 1);
    EXPECT_EQ(player().getDia(), diamonds + 1000);

    // A later clock asks for no day again.
    forget();
    exchange([] { gameServer().onHttpPost(); }, std::to_string(kClock + 1));
    EXPECT_EQ(std::ranges::count(scripts, "attendance.php"), 0);
}

/// A time that no server could give (a clock, a month, a day or a duel day past the latest of its kind, which the save
/// could not keep with the longest period after it) is a failed reply: it moves neither the clock nor the latest clock
/// read, stores no day and renews nothing; the latest of each kind is taken.
TEST_F(GameClientTest, ATimeThatCouldNotBeTrueIsAFailedReply) {
    using family::ServerStatus;
    const auto past = [](int latest) { return std::vector<std::string>{std::to_string(latest + 1), "2147483647"}; };
    const struct {
        const char* what;
        std::function<void()> ask;
        std::function<long long()> stored;
        std::vector<std::string> untrue;
        int latest;
    } cases[] = {
        {"the clock", [] { gameServer().onHttpPost(); }, [] { return player().getLatestServerTime(); },
         past(ServerStatus::kLatestClock), ServerStatus::kLatestClock},
        {"the month", [this] { gameServer().onPostAttendanceMonthly(hub.get()); },
         [] { return player().getAttendanceMonth(); }, past(ServerStatus::kLatestMonth), ServerStatus::kLatestMonth},
        {"the day", [this] { gameServer().onPostAttendance(hub.get()); }, [] { return player().getAttendanceDate(); },
         past(ServerStatus::kLatestDay), ServerStatus::kLatestDay},
        {"the duel day", [this] { gameServer().onPostPvpResetDate(hub.get()); },
         [] { return player().getPvpNextResetTime(); }, past(ServerStatus::kLatestClock),
         ServerStatus::kLatestClock + 86400},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        for (const std::string& reply : each.untrue) {
            exchange(each.ask, reply);
            EXPECT_EQ(each.stored(), 0) << reply;
        }
        const int latestReply = std::min(each.latest, ServerStatus::kLatestClock);
        exchange(each.ask, std::to_string(latestReply));
        EXPECT_EQ(each.stored(), each.latest);
    }
    EXPECT_EQ(player().getServerTime(), ServerStatus::kLatestClock);
    exchange([] { gameServer().onHttpPost(); }, "2147483647");
    EXPECT_EQ(player().getServerTime(), 0);
    EXPECT_EQ(player().getLatestServerTime(), ServerStatus::kLatestClock);
    EXPECT_FALSE(player().getIsServerConnect()) << "a clock that could not be true is no connection";
}

/// A board's day counts as sent on the server's word that it has mailed its gift, now or on an earlier claim, and on no
/// other: a refusal owes it no more, and an answer that is none of the server's, or none at all, leaves it owed.
TEST_F(GameClientTest, ABoardDayCountsAsSentOnlyOnTheServersWordThatItMailedIt) {
    const struct {
        const char* reply;
        bool sent;
        bool owed;
    } answers[] = {
        {"attendance_reward_complete", true, false},
        {"aleady reward", true, false},
        {"", false, true},
        {"Your uuid is invalid.", false, false},
        {"Error(Not found key)", false, false},
        {"not_yet_earned", false, false},
        {"<html>Bad gateway</html>", false, true},
        {nullptr, false, true},
    };
    for (const auto& [reply, sent, owed] : answers) {
        SCOPED_TRACE(reply ? reply : "a failure");
        player().setAttendanceValue(1 - player().getAttendanceValue());
        player().setAttendanceRewardValue(-player().getAttendanceRewardValue());
        const auto claim = [this] { gameServer().onPostAttendanceReward(hub.get(), 1); };
        if (reply) {
            exchange(claim, reply);
        } else {
            willFail();
            claim();
            settle();
        }
        EXPECT_EQ(player().getAttendanceRewardValue(), sent ? 1 : 0);
        EXPECT_EQ(battle_in_play::resultsOwed().size(), owed ? 1u : 0u);
        forgetEveryOwed();
    }
}

/// A board's day owed from a claim that failed is sent again at the opening while it is asked anew under the same name,
/// as the player state's load asks a day that the count trails: whichever answer comes first counts the day once and
/// sends the server the new counts once.
TEST_F(GameClientTest, ABoardDayAskedAgainWhileTheOpeningSendsItCountsOnceAndTellsTheServerOnce) {
    const auto count = [&](const std::string& script) { return std::ranges::count(scripts, script); };
    for (const bool openingFirst : {true, false}) {
        SCOPED_TRACE(openingFirst ? "the opening's first" : "the asking anew first");
        player().setAttendanceValue(1 - player().getAttendanceValue());
        player().setAttendanceRewardValue(-player().getAttendanceRewardValue());
        willFail();
        gameServer().onPostAttendanceReward(hub.get(), 1);
        settle();
        const auto owed = battle_in_play::resultsOwed();
        ASSERT_EQ(owed.size(), 1u);
        forget();
        const auto fromTheOpening = [&] { sendOwedAsAnOpening(); };
        const auto askedAnew = [&] { gameServer().onPostAttendanceReward(hub.get(), 1); };
        willReply("attendance_reward_complete");
        willReply("attendance_reward_complete");
        openingFirst ? fromTheOpening() : askedAnew();
        openingFirst ? askedAnew() : fromTheOpening();
        settle();
        EXPECT_EQ(player().getAttendanceRewardValue(), 1);
        EXPECT_EQ(count("attendance_reward.php?"), 2);
        EXPECT_EQ(count("attendance_update.php?"), 1);
        EXPECT_THAT(battle_in_play::resultsOwed(), IsEmpty());
    }
}

/// Every kind of claim, as the player asks for it, with the answer that pays it and the words that it is told in.
struct ClaimAsked {
    const char* what;
    std::function<void(Layer*)> ask;
    std::string taken;
    testing::Matcher<std::string> told;
};

/// The guild that the player checks in with, as the guild's lookup holds it; a check-in's refresh may have left none.
void holdGuild() {
    guildServer().readJsonGuildInfo_01(
        R"({"guild_name":"R&D","guild_id":7,"guild_mark_no":3,"guild_level":2,"guild_master":"Bob"})");
}

std::vector<battle_in_play::OwedResult> GameClientTest::owedAfterAFailure(const std::function<void(Layer*)>& ask) {
    holdGuild();
    forget();
    willFail();
    ask(hub.get());
    settle();
    return battle_in_play::resultsOwed();
}

std::vector<ClaimAsked> everyClaim() {
    const std::string sentToGiftBox = text({"main", 263});
    return {
        {"a board's day", [](Layer* hub) { gameServer().onPostAttendanceReward(hub, 1); }, "attendance_reward_complete",
         sentToGiftBox},
        {"the daily gifts", [](Layer* hub) { gameServer().onPostAttendanceDaily(hub); }, "attendance_daily_complete",
         sentToGiftBox},
        {"a level's gifts", [](Layer* hub) { gameServer().onPostLevelAchievementReward(hub, 2); },
         "attendance_daily_complete", sentToGiftBox},
        {"a thanks tier", [](Layer* hub) { gameServer().onPostThanksPointReward(hub, 2); },
         "thanks_point_reward_complete", text({"pop_thanks", 124})},
        {"a coupon", [](Layer* hub) { gameServer().onPostCouponResult(hub, "WELCOME"); }, "success_get_coupon",
         text({"main", 297})},
        {"a mail's gift",
         [](Layer* hub) { gameServer().onPostGiftBoxReward(hub, {.listNo = 3, .type = GiftType::Gold, .value = 500}); },
         "500", testing::HasSubstr("500")},
        {"a guild check-in", [](Layer*) { guildServer().onPost_Guild_Attendance(); }, "guild_attendance_complate",
         text({"pop_guild", 111})},
        {"a friend's referral code",
         [](Layer* hub) { gameServer().onPostRecommendCode_Insert(hub, "Rowan7", "ABCDEF"); },
         "recommend_code_input_success", text({"main", 75})},
    };
}

/// A claim owed from a failure is sent again at the opening while the player asks for it anew under the same name:
/// whichever answer comes first pays it, in its own words, once, and the other sending hears that it is settled.
TEST_F(GameClientTest, EveryClaimAskedWhileTheOpeningSendsItAgainIsPaidAndToldOnce) {
    for (const ClaimAsked& claim : everyClaim()) {
        for (const bool openingFirst : {true, false}) {
            SCOPED_TRACE(std::string(claim.what) + (openingFirst ? ", the opening's first" : ", the player's first"));
            const auto owed = owedAfterAFailure(claim.ask);
            ASSERT_EQ(owed.size(), 1u);
            forget();
            const double coins = player().getGuildCoin(), gold = player().getGold();
            std::vector<battle_in_play::ResultHeard> heard;
            const auto fromTheOpening = [&] { sendOwedAsAnOpening(&heard); };
            willReply(claim.taken);
            willReply(claim.taken);
            openingFirst ? fromTheOpening() : claim.ask(hub.get());
            openingFirst ? claim.ask(hub.get()) : fromTheOpening();
            settle();
            wait(2.5f);
            Texts told = takeToasts();
            told.insert(told.end(), boxes->texts.begin(), boxes->texts.end());
            EXPECT_THAT(told, Contains(claim.told).Times(1));
            EXPECT_THAT(heard, ElementsAre(openingFirst ? battle_in_play::ResultHeard::Taken
                                                        : battle_in_play::ResultHeard::Settled));
            EXPECT_THAT(battle_in_play::resultsOwed(), IsEmpty());
            EXPECT_LE(player().getGuildCoin() - coins, 20);
            EXPECT_LE(player().getGold() - gold, 500);
        }
    }
}

/// A kill after any write of a claim that the server pays leaves it owed and unpaid, which the next opening sends
/// again, or paid and owed no more: the claims whose pay the save holds.
TEST_F(GameClientTest, AKillAfterAnyWriteOfAClaimLeavesItOwedOrPaidAndNeverBoth) {
    const struct {
        const char* what;
        std::function<void()> ask;
        std::string taken;
        const char* paidIn;
        double pays;
    } claims[] = {
        {"a guild check-in", [] { guildServer().onPost_Guild_Attendance(); }, "guild_attendance_complate", "guild_coin",
         20},
        {"a mail's gift",
         [this] { gameServer().onPostGiftBoxReward(hub.get(), {.listNo = 3, .type = GiftType::Gold, .value = 500}); },
         "500", "gold", 500},
        {"a friend's referral code", [this] { gameServer().onPostRecommendCode_Insert(hub.get(), "Rowan7", "ABCDEF"); },
         "recommend_code_input_success", "vip_potion_value", 3},
    };
    for (const auto& claim : claims) {
        SCOPED_TRACE(claim.what);
        holdGuild();
        saveStore().flush();
        const double before = saveStore().peek(claim.paidIn).asDouble();
        const KillPoints kills;
        exchange(claim.ask, claim.taken);
        ASSERT_EQ(saveStore().peek(claim.paidIn).asDouble(), before + claim.pays);
        bool owedAtSome = false;
        for (const KillPoints::Left& kill : kills.left()) {
            const bool owed = kill.save["owed_battle_results"].size() > 0;
            const double paid = kill.save[claim.paidIn].asDouble() - before;
            owedAtSome = owedAtSome || owed;
            EXPECT_EQ(paid, owed ? 0 : claim.pays) << kill.save["owed_battle_results"].toStyledString();
        }
        EXPECT_TRUE(owedAtSome) << "owed before it leaves";
        EXPECT_THAT(battle_in_play::resultsOwed(), IsEmpty());
    }
}

/// A new day, month or duel day that the server's calendar names is seen in the one write that does what it brings: a
/// kill after any write leaves it unseen, which the next opening sees again, or seen with all it brings, never seen
/// with the day's gifts lost, the month's packages not restocked or the day's duel tickets not refilled. The day's
/// gifts are owed before their claim leaves.
TEST_F(GameClientTest, AKillAfterAnyWriteOfANewDayLeavesItUnseenOrSeenWithAllItBrings) {
    const auto giftsAsked = [this] {
        return Json::Value(int(std::ranges::count(scripts, "attendance_daily.php?") +
                               std::ranges::count(scripts, "attendance_reward.php?")));
    };
    const struct {
        const char* what;
        std::function<void()> ask;
        const char* reply;
        std::function<bool(const Json::Value&)> seen, brought;
    } days[] = {
        {"a new day, the board done",
         [this] {
             player().setAttendanceValue(30 - player().getAttendanceValue());
             player().setAttendanceDate(4);
             gameServer().onPostAttendance(hub.get());
         },
         "5", [](const Json::Value& save) { return save["attendance_date"] == 5; },
         [](const Json::Value& save) {
             const bool counted = save["attendance_total_value"] == player().getAttendanceTotalValue();
             return counted && std::ranges::any_of(save["owed_battle_results"], [](const Json::Value& owed) {
                        return owed["mode"] == "daily gift" && owed["number"] == 5;
                    });
         }},
        {"a new day of the board",
         [this] {
             player().setAttendanceValue(1 - player().getAttendanceValue());
             player().setAttendanceRewardValue(1 - player().getAttendanceRewardValue());
             gameServer().onPostAttendance(hub.get());
         },
         "6", [](const Json::Value& save) { return save["attendance_date"] == 6; },
         [](const Json::Value& save) {
             return save["attendance_value"] == 2 &&
                    std::ranges::any_of(save["owed_battle_results"], [](const Json::Value& owed) {
                        return owed["mode"] == "board gift" && owed["number"] == 1;
                    });
         }},
        {"a new month",
         [this] {
             player().setAttendanceMonth(3);
             player().setPackagePurchaseCount(0, 1);
             gameServer().onPostAttendanceMonthly(hub.get());
         },
         "4", [](const Json::Value& save) { return save["attendance_month"] == 4; },
         [](const Json::Value& save) {
             return save["package_purchase_count_00"] == player().getPackagePurchaseCount(0);
         }},
        {"a new duel day",
         [this] {
             player().setPvpNextResetTime(5000);
             player().setPvpEnterCount(-player().getPvpEnterCount());
             gameServer().onPostPvpResetDate(hub.get());
         },
         "5000", [](const Json::Value& save) { return save["pvp_next_reset_time"] == 5000 + 86400; },
         [](const Json::Value& save) { return save["pvp_enter_count"] == 10; }},
    };
    player().setServerTime(1'000'000'000);
    for (const auto& day : days) {
        SCOPED_TRACE(day.what);
        forget();
        const KillPoints kills(giftsAsked);
        willReply(day.reply);
        willFail();
        day.ask();
        settle();
        ASSERT_FALSE(kills.left().empty());
        ASSERT_TRUE(day.seen(kills.left().back().save) && day.brought(kills.left().back().save));
        for (const KillPoints::Left& kill : kills.left()) {
            EXPECT_TRUE(!day.seen(kill.save) || day.brought(kill.save)) << "seen without what it brings";
        }
        const auto first = std::ranges::find_if(kills.left(), [&](const auto& kill) { return day.brought(kill.save); });
        EXPECT_EQ(first->beside, 0) << "the day's gifts claimed before the write that owes them";
    }
}

/// No claim goes as an owed one that differs from it: another mail, when the most that may be owed are, is not sent as
/// an earlier one, nor a check-in in another guild, nor a day's check-in or daily gifts as an earlier day's, which the
/// server would answer as the day that it counted, never counting the new one.
TEST_F(GameClientTest, AClaimOfAnotherMailGuildOrDayIsNeverSentAsAnOwedOne) {
    using battle_in_play::Mode;
    using battle_in_play::OwedResult;
    const auto mail = [](int number) {
        return OwedResult{.mode = Mode::MailGift, .number = number, .giftType = 1, .amount = 5};
    };
    for (int number = 0; number < 20; ++number) battle_in_play::oweClaim(mail(number));
    EXPECT_EQ(battle_in_play::oweClaim(mail(20)), std::nullopt);
    forgetEveryOwed();

    const OwedResult checkIn{.mode = Mode::GuildCheckIn, .guildId = "7", .guildName = "R&D", .number = 1};
    const std::pair<OwedResult, OwedResult> claims[] = {
        {checkIn, {.mode = Mode::GuildCheckIn, .guildId = "8", .guildName = "Dawn", .number = 2}},
        {checkIn, {.mode = Mode::GuildCheckIn, .guildId = "7", .guildName = "R&D", .number = 2}},
        {{.mode = Mode::DailyGift, .number = 1}, {.mode = Mode::DailyGift, .number = 2}},
    };
    for (const auto& [earlier, later] : claims) {
        SCOPED_TRACE(later.guildId);
        const auto owed = battle_in_play::oweClaim(earlier).value();
        const auto asked = battle_in_play::oweClaim(later).value();
        EXPECT_EQ(asked.guildId, later.guildId);
        EXPECT_EQ(asked.number, later.number);
        EXPECT_NE(asked.key, owed.key);
        EXPECT_THAT(battle_in_play::resultsOwed(), ElementsAre(owed, asked)) << "both owed";
        forgetEveryOwed();
    }
}

/// A claim tapped while the most of its kind that the save keeps owed wait for their answers is not sent, and the
/// player reads why: sent unowed, a lost answer would have lost its gift. What the owed ones ask is kept. A day's claim
/// is owed beside the earlier day's: a guild check-in tapped on a new day, or in a new guild, while the former's is
/// owed is its own claim.
TEST_F(GameClientTest, AClaimTappedWhileTheMostOfItsKindAreOwedIsRefusedInWordsAndNotSent) {
    using battle_in_play::Mode;
    const struct {
        const char* what;
        int most;
        std::function<void(int)> ask;
    } kinds[] = {
        {"a mail's gift", 20,
         [this](int n) {
             gameServer().onPostGiftBoxReward(hub.get(), {.listNo = n, .type = GiftType::Gold, .value = 5});
         }},
        {"a level's gifts", 20, [this](int n) { gameServer().onPostLevelAchievementReward(hub.get(), n); }},
        {"a coupon", 20, [this](int n) { gameServer().onPostCouponResult(hub.get(), "CODE" + std::to_string(n)); }},
        {"a friend's referral code", 1,
         [this](int n) { gameServer().onPostRecommendCode_Insert(hub.get(), "Rowan7", "FRIEND" + std::to_string(n)); }},
        {"the daily gifts", 20,
         [this](int n) {
             player().setAttendanceDate(n + 1);
             gameServer().onPostAttendanceDaily(hub.get());
         }},
        {"a guild check-in", 20,
         [](int n) {
             player().setServerTime((n + 1) * 86400);
             if (n == 0)
                 guildServer().readJsonGuildInfo_01(
                     R"({"guild_name":"Dawn","guild_id":8,"guild_mark_no":1,"guild_level":1,"guild_master":"Ann"})");
             else
                 holdGuild();
             guildServer().onPost_Guild_Attendance();
         }},
    };
    const std::string tooMany = text({"battle", 27});
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.what);
        for (int n = 0; n < kind.most; ++n) {
            willFail();
            kind.ask(n);
            settle();
        }
        const auto owed = battle_in_play::resultsOwed();
        ASSERT_EQ(owed.size(), std::size_t(kind.most));
        forget();
        willFail();
        kind.ask(kind.most);
        settle();
        dropUnusedReplies();
        wait(1.5f);
        EXPECT_THAT(bodies, IsEmpty()) << "sent unowed";
        EXPECT_THAT(takeToasts(), ElementsAre(tooMany));
        EXPECT_EQ(battle_in_play::resultsOwed(), owed);
        forgetEveryOwed();
    }
}

/// A claim, a raid's damage or a guild boss's clear owed in the save without a key, as an earlier game's, or under one
/// that the game never makes, which the server would refuse, is given a name of its own as the opening reads what is
/// owed, kept in the save before it leaves: after a lost answer and a kill, its sending again is the same request,
/// which the server answers as the first, where unnamed it was a new one each time, paid or counted twice.
TEST_F(GameClientTest, AResultOwedUnderADamagedKeyIsNamedAnewOnceAndSentAgainUnderThatName) {
    const std::string keys[] = {"", "1700000000-1 OR 1", std::string(41, '7'), "abc"};
    const struct {
        const char* mode;
        const char* fields;
        const char* taken;
        double coins;
    } kinds[] = {
        {"guild check-in", R"({"guild_id":"7","guild_name":"R&D","number":1})", "guild_attendance_complate", 20},
        {"raid", R"({"number":0,"token":12,"damage":100})", "raid_battle_result_complete", 0},
        {"guild boss", R"({"guild_id":"7","guild_name":"R&D","difficulty":3})", "guild_boss_clear_complate", 3},
    };
    for (const auto& kind : kinds) {
        for (const std::string& key : keys) {
            SCOPED_TRACE(std::string(kind.mode) + ", key " + key);
            holdGuild();
            Json::Value owed(Json::arrayValue);
            Json::Value entry = JsonReader::parse(kind.fields).value();
            entry["mode"] = kind.mode;
            entry["key"] = key;
            owed.append(entry);
            saveStore().setArrayForKey("owed_battle_results", owed, kFlush);
            const double coins = player().getGuildCoin();
            forget();
            // Sent again at an opening, and its answer lost.
            willFail();
            sendOwedAsAnOpening();
            settle();
            restart();
            holdGuild();
            willReply(kind.taken);
            sendOwedAsAnOpening();
            settle();
            // A check-in's or a clear's answer is followed by a refresh of the guild, which names nothing.
            ASSERT_GE(bodies.size(), 2u);
            EXPECT_TRUE(isMadeRequestId(requestIdIn(bodies[0]))) << bodies[0];
            EXPECT_EQ(requestIdIn(bodies[1]), requestIdIn(bodies[0]));
            EXPECT_EQ(player().getGuildCoin(), coins + kind.coins);
            EXPECT_THAT(battle_in_play::resultsOwed(), IsEmpty());
        }
    }
}

/// An empty answer to a claim that the opening sends again leaves it owed and says nothing of it: the opening tells
/// it as still owed.
TEST_F(GameClientTest, AnEmptyAnswerToAClaimSentAgainAtTheOpeningLeavesItOwedAndQuiet) {
    for (const ClaimAsked& claim : everyClaim()) {
        SCOPED_TRACE(claim.what);
        const auto owed = owedAfterAFailure(claim.ask);
        ASSERT_EQ(owed.size(), 1u);
        restart();
        holdGuild();
        forget();
        willReply("");
        std::vector<battle_in_play::ResultHeard> heard;
        sendOwedAsAnOpening(&heard);
        settle();
        wait(2.5f);
        EXPECT_THAT(takeToasts(), IsEmpty());
        EXPECT_THAT(boxes->texts, IsEmpty());
        EXPECT_THAT(heard, ElementsAre(battle_in_play::ResultHeard::Unanswered));
        EXPECT_EQ(battle_in_play::resultsOwed(), owed);
        battle_in_play::forgetResult(owed.front());
    }
}

/// A claim that the server refuses for good, as after a change of its tables, is owed no more and told once in words
/// of the game's own, whether the player asked for it or the opening sent it again; a failure that may pass leaves it
/// owed, and says nothing of it at the opening.
TEST_F(GameClientTest, AClaimRefusedForGoodIsToldOnceAndDroppedWhereAFailureThatMayPassKeepsIt) {
    const std::string refused = text({"battle", 26});
    const struct {
        const char* what;
        std::function<void()> answer;
        bool forGood;
    } answers[] = {
        {"a 400", [&] { willFailWith(400); }, true},
        {"a 404", [&] { willFailWith(404); }, false},
        {"a 500", [&] { willFailWith(500); }, false},
        {"a 503", [&] { willFailWith(503); }, false},
        {"too many requests", [&] { willFailWith(429); }, false},
        {"no connection", [&] { willFail(); }, false},
        {"a page", [&] { willReply("<html>Bad gateway</html>"); }, false},
    };
    const auto toldNow = [&] {
        wait(2.5f);
        Texts told = takeToasts();
        told.insert(told.end(), boxes->texts.begin(), boxes->texts.end());
        boxes->texts.clear();
        return told;
    };
    for (const ClaimAsked& claim : everyClaim()) {
        for (const auto& answer : answers) {
            SCOPED_TRACE(std::string(claim.what) + ", " + answer.what);
            // Asked by the player.
            holdGuild();
            forget();
            answer.answer();
            claim.ask(hub.get());
            settle();
            const Texts told = toldNow();
            EXPECT_EQ(std::ranges::count(told, refused), answer.forGood ? 1 : 0);
            EXPECT_EQ(battle_in_play::resultsOwed().size(), answer.forGood ? 0u : 1u);

            // Sent again at the opening.
            if (answer.forGood) {
                willFail();
                claim.ask(hub.get());
                settle();
            }
            ASSERT_EQ(battle_in_play::resultsOwed().size(), 1u);
            restart();
            holdGuild();
            forget();
            answer.answer();
            std::vector<battle_in_play::ResultHeard> heard;
            sendOwedAsAnOpening(&heard);
            settle();
            EXPECT_EQ(toldNow(), answer.forGood ? Texts{refused} : Texts{});
            EXPECT_THAT(heard, ElementsAre(answer.forGood ? battle_in_play::ResultHeard::Refused
                                                          : battle_in_play::ResultHeard::Unanswered));
            EXPECT_EQ(battle_in_play::resultsOwed().size(), answer.forGood ? 0u : 1u);
            forgetEveryOwed();
        }
    }
}

/// A claim, a battle's result and a guild boss's clear that the server refuses for good are each owed no more, with a
/// line in the log that tells which, and the opening that sent them hears that they were refused.
TEST_F(GameClientTest, EveryOwedKindRefusedForGoodIsForgottenAndLogged) {
    using battle_in_play::Mode;
    const struct {
        Mode mode;
        std::function<battle_in_play::OwedResult()> owed;
    } kinds[] = {
        {Mode::GuildCheckIn,
         [] {
             return battle_in_play::oweClaim(
                        {.mode = Mode::GuildCheckIn, .guildId = "7", .guildName = "R&D", .number = 1})
                 .value();
         }},
        {Mode::Raid, [] { return battle_in_play::oweResult({.mode = Mode::Raid, .token = 12, .damage = 100}); }},
        {Mode::GuildBoss, [] { return battle_in_play::oweResult(guildServer().bossClear(7)); }},
    };
    for (const auto& kind : kinds) {
        const std::string name(battle_in_play::nameOf(kind.mode));
        SCOPED_TRACE(name);
        holdGuild();
        const battle_in_play::OwedResult owed = kind.owed();
        saveStore().flush();
        ASSERT_THAT(battle_in_play::resultsOwed(), ElementsAre(owed));
        forget();
        std::vector<battle_in_play::ResultHeard> heard;
        willFailWith(400);
        setVerboseLog(true);
        testing::internal::CaptureStderr();
        sendOwedAsAnOpening(&heard);
        settle();
        const std::string logged = testing::internal::GetCapturedStderr();
        setVerboseLog(false);
        EXPECT_THAT(heard, ElementsAre(battle_in_play::ResultHeard::Refused));
        EXPECT_THAT(battle_in_play::resultsOwed(), IsEmpty());
        EXPECT_THAT(logged, HasSubstr("dropped an owed " + name + " that the server refuses with status 400"));
    }
}

/// A server's answer that the game does not know is quoted on the one line of the log that says so, however it is
/// made: its line breaks, control bytes and bytes that are not UTF-8 as escapes, so that it writes no line of its own,
/// and no more of it than the line's first 120 characters. The result stays owed.
TEST_F(GameClientTest, AnAnswerThatTheGameDoesNotKnowIsQuotedOnOneLineOfTheLog) {
    const battle_in_play::OwedResult owed =
        battle_in_play::oweResult({.mode = battle_in_play::Mode::Raid, .token = 12, .damage = 100});
    saveStore().flush();
    forget();
    const std::string forged = "zarvolun: a raid's result was taken";
    const std::string made = "<p>\r\n" + forged + "\n" + std::string("\0\x1b[2J\xff", 6);
    willReply(made + std::string(500, 'x'));
    setVerboseLog(true);
    testing::internal::CaptureStderr();
    sendOwedAsAnOpening();
    settle();
    std::istringstream logged(testing::internal::GetCapturedStderr());
    setVerboseLog(false);
    std::vector<std::string> lines;
    for (std::string line; std::getline(logged, line);) lines.push_back(line);
    EXPECT_THAT(lines, testing::Not(Contains(forged)));
    EXPECT_THAT(lines, Contains("zarvolun: a raid's result had an answer that the game does not know: <p>\\r\\n" +
                                forged + "\\n\\x00\\x1b[2J\\xff" + std::string(120 - made.size(), 'x') + "..."));
    EXPECT_THAT(battle_in_play::resultsOwed(), ElementsAre(owed));
}

/// A thanks tier's claim is answered in boxes whose title and words say in the game's words what came of it. Only the
/// server's word that it mails the gifts now marks the tier received; the claim is owed no more either way.
TEST_F(GameClientTest, AThanksTiersAnswersAreToldInTheGamesWords) {
    const struct {
        const char* reply;
        TextId title;
        TextId told;
        bool received;
    } answers[] = {
        {"aleady reward", {"pop_thanks", 127}, {"pop_thanks", 125}, false},
        {"thanks_point_reward_complete", {"pop_thanks", 126}, {"pop_thanks", 124}, true},
    };
    for (const auto& [reply, title, told, received] : answers) {
        SCOPED_TRACE(reply);
        player().setIsGetThanksPointGift(3, false);
        exchange([&] { gameServer().onPostThanksPointReward(hub.get(), 2); }, reply);
        EXPECT_THAT(boxes->titles, ElementsAre(text(title)));
        EXPECT_THAT(boxes->texts, ElementsAre(text(told)));
        EXPECT_THAT(takeToasts(), IsEmpty());
        EXPECT_EQ(player().getIsGetThanksPointGift(3), received);
        EXPECT_THAT(battle_in_play::resultsOwed(), IsEmpty());
        battle_in_play::forgetResult(battle_in_play::Mode::ThanksGift);
    }
}

/// Every mailed reward tells a claim that the server refuses for its account or its key in a box that says why no gift
/// was sent, never the server's token, nor a toast. It is owed no more. The thanks tiers carry no key, so for them the
/// key's refusal is no answer that they know: the tier stays owed, as the player reads.
TEST_F(GameClientTest, EveryMailedRewardTellsARefusalInABoxThatSaysWhyNoGiftWasSent) {
    const struct {
        const char* what;
        std::function<void()> ask;
        bool carriesKey;
    } claims[] = {
        {"a board's day", [&] { gameServer().onPostAttendanceReward(hub.get(), 1); }, true},
        {"the daily gifts", [&] { gameServer().onPostAttendanceDaily(hub.get()); }, true},
        {"a level's gifts", [&] { gameServer().onPostLevelAchievementReward(hub.get(), 2); }, true},
        {"a thanks tier", [&] { gameServer().onPostThanksPointReward(hub.get(), 2); }, false},
    };
    const struct {
        const char* reply;
        TextId told;
        bool needsKey = false;
    } answers[] = {
        {"Your name is invalid.", {"main", 382}},
        {"Your uuid is invalid.", {"main", 383}},
        {"Error(Not found key)", {"main", 384}, true},
    };
    for (const auto& claim : claims) {
        for (const auto& answer : answers) {
            SCOPED_TRACE(std::string(claim.what) + ", " + answer.reply);
            forgetEveryOwed();
            exchange(claim.ask, answer.reply);
            wait(1.5f);
            if (answer.needsKey && !claim.carriesKey) {
                EXPECT_THAT(boxes->texts, IsEmpty());
                EXPECT_THAT(takeToasts(), ElementsAre(text(online::kClaimKeptText)));
                EXPECT_THAT(battle_in_play::resultsOwed(), testing::SizeIs(1));
                continue;
            }
            EXPECT_THAT(boxes->titles, ElementsAre(text({"main", 381})));
            EXPECT_THAT(boxes->texts, ElementsAre(text(answer.told)));
            EXPECT_THAT(takeToasts(), IsEmpty());
            EXPECT_THAT(battle_in_play::resultsOwed(), IsEmpty());
        }
    }
}

/// The claims that an opening sends again show each box's words once: an account that the server no longer knows reads
/// of it once, not in one box for the owed board's day and each owed daily, level and thanks gift. The claims that the
/// player asks for himself each show their box.
TEST_F(GameClientTest, ClaimsSentAgainAtAnOpeningShowEachBoxOnce) {
    using battle_in_play::Mode;
    const std::string uuidInvalid = "Your uuid is invalid.";
    const std::string unknownAccount = text({"main", 383});
    const std::vector<battle_in_play::OwedResult> everyKind = {
        {.mode = Mode::BoardGift, .number = 0},  {.mode = Mode::DailyGift, .number = 5},
        {.mode = Mode::DailyGift, .number = 6},  {.mode = Mode::LevelGift, .number = 0},
        {.mode = Mode::LevelGift, .number = 1},  {.mode = Mode::ThanksGift, .number = 0},
        {.mode = Mode::ThanksGift, .number = 1},
    };
    const std::vector<battle_in_play::OwedResult> twoLevels = {{.mode = Mode::LevelGift, .number = 0},
                                                               {.mode = Mode::LevelGift, .number = 1}};
    const struct {
        const char* what;
        std::vector<battle_in_play::OwedResult> owed;
        std::string reply;
        bool again;
        Texts told;
    } cases[] = {
        {"every kind refused for its account", everyKind, uuidInvalid, true, {unknownAccount}},
        {"two level gifts mailed", twoLevels, "attendance_daily_complete", true, {text({"main", 263})}},
        {"two level gifts asked for",
         twoLevels,
         "attendance_daily_complete",
         false,
         {text({"main", 263}), text({"main", 263})}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        forgetEveryOwed();
        forget();
        for (std::size_t reply = 0; reply < each.owed.size(); ++reply) willReply(each.reply);
        if (each.again) {
            for (const auto& claim : each.owed) ASSERT_TRUE(battle_in_play::oweClaim(claim));
            saveStore().flush();
            sendOwedAsAnOpening();
        } else {
            for (const auto& claim : each.owed) gameServer().onPostLevelAchievementReward(hub.get(), claim.number);
        }
        settle();
        wait(1.5f);
        EXPECT_EQ(boxes->texts, each.told);
        EXPECT_THAT(takeToasts(), IsEmpty());
        EXPECT_THAT(battle_in_play::resultsOwed(), IsEmpty());
    }
}

TEST_F(GameClientTest, ARewardThatTheServerCannotPayYetIsToldAndLeftToClaim) {
    const std::string notYet = text({"main", 380});
    exchange([&] { gameServer().onPostThanksPointReward(hub.get(), 2); }, "not_yet_earned");
    EXPECT_FALSE(player().getIsGetThanksPointGift(3));
    EXPECT_THAT(boxes->texts, ElementsAre(notYet));
    exchange([&] { gameServer().onPostAttendanceDaily(hub.get()); }, "not_yet_earned");
    EXPECT_THAT(boxes->texts, ElementsAre(notYet));
}

/// The daily gifts go out by themselves at a new day's opening: a failure, or an answer that the game does not know,
/// nothing among them, says nothing and leaves the claim owed.
TEST_F(GameClientTest, ADailyOrLevelClaimWithoutAnAnswerSaysNothingAndStaysOwed) {
    using battle_in_play::Mode;
    const struct {
        const char* what;
        Mode mode;
        std::function<void()> ask;
    } claims[] = {
        {"the daily gifts", Mode::DailyGift, [&] { gameServer().onPostAttendanceDaily(hub.get()); }},
        {"a level's gifts", Mode::LevelGift, [&] { gameServer().onPostLevelAchievementReward(hub.get(), 2); }},
    };
    const struct {
        const char* what;
        std::function<void()> answer;
        Texts told;
    } answers[] = {
        {"no answer", [&] { willFail(); }, {}},
        {"a page", [&] { willReply("<html>Bad gateway</html>"); }, {}},
        {"an empty answer", [&] { willReply(""); }, {}},
    };
    for (const auto& claim : claims) {
        for (const auto& answer : answers) {
            SCOPED_TRACE(std::string(claim.what) + ", " + answer.what);
            forget();
            answer.answer();
            claim.ask();
            settle();
            wait(1.5f);
            Texts told = takeToasts();
            told.insert(told.end(), boxes->texts.begin(), boxes->texts.end());
            EXPECT_EQ(told, answer.told);
            restart();
            EXPECT_THAT(battle_in_play::resultsOwed(),
                        Contains(testing::Field(&battle_in_play::OwedResult::mode, claim.mode)));
            battle_in_play::forgetResult(claim.mode);
        }
    }
}

/// The members' box pays on its amount as the gift box does, but nothing for EXP potions, which the gift box pays.
TEST_F(GameClientTest, EachClaimPaysItsOwnGiftAndItSurvivesARestart) {
    const std::pair<int, std::function<double()>> gifts[] = {{1, [] { return player().getGold(); }},
                                                             {2, [] { return player().getDia(); }},
                                                             {3, [] { return player().getSoulStone(); }},
                                                             {4, [] { return player().getEnhanceRoll(); }},
                                                             {5, [] { return player().getHighEnhanceRoll(); }},
                                                             {6, [] { return player().getVipPotionValue(); }},
                                                             {7, [] { return player().getPvpEnterCount(); }},
                                                             {8, [] { return player().getPowerRoll(); }},
                                                             {9, [] { return player().getExpPotionValue(); }},
                                                             {10, [] { return player().getGuildCoin(); }},
                                                             {324, [] { return player().getGroceryValue(24); }}};
    player().setPvpEnterCount(-8);
    player().minPowerRoll(8);
    for (const auto& [type, held] : gifts) {
        SCOPED_TRACE(type);
        const double before = held();
        willReply("1");
        willReply("2");
        willReply("4");
        gameServer().onPostGiftBoxReward(nullptr, {1, GiftType(type), 1});
        gameServer().onPostMembershipReward(nullptr, {2, GiftType(type), 2});
        gameServer().onPostMembershipReward(nullptr, {3, GiftType(type), 4});
        settle();
        restart();
        EXPECT_EQ(held(), before + 1 + (type == 9 ? 0 : 2 + 4));
    }
    EXPECT_EQ(boxes->texts.size(), 10u + 2u) << "the membership box has a receipt for guild coins only";
    EXPECT_THAT(boxes->texts, Contains(text({"pop_post", 86}, "4")));
}

/// An empty answer to a mail's claim, of either box, is none of the server's, which answers every claim that it pays
/// with the amount: it pays nothing, never reads as an account that the server does not know, and leaves the claim
/// owed, as the player reads. Each opening sends it again until the server's answer pays it, once.
TEST_F(GameClientTest, AnEmptyAnswerPaysNoMailAndLeavesItOwedUntilTheServerPaysItOnce) {
    for (const auto claim : {&Game::onPostGiftBoxReward, &Game::onPostMembershipReward}) {
        const bool isGiftBox = claim == &Game::onPostGiftBoxReward;
        SCOPED_TRACE(isGiftBox ? "gift box" : "members' box");
        const double dia = player().getDia();
        exchange([&] { (gameServer().*claim)(hub.get(), {7, GiftType::Dia, 100}, {}); }, "");
        wait(1.5f);
        EXPECT_THAT(takeToasts(), ElementsAre(text(online::kClaimKeptText)));
        EXPECT_THAT(boxes->texts, IsEmpty());
        restart();
        EXPECT_EQ(player().getDia(), dia);
        ASSERT_THAT(battle_in_play::resultsOwed(), testing::SizeIs(1));

        const auto open = [&](std::string reply) {
            restart();
            forget();
            willReply(std::move(reply));
            sendOwedAsAnOpening();
            settle();
            wait(1.5f);
            dropUnusedReplies();
        };
        open("");
        EXPECT_THAT(takeToasts(), IsEmpty());
        EXPECT_EQ(player().getDia(), dia);
        ASSERT_THAT(battle_in_play::resultsOwed(), testing::SizeIs(1));
        open("100");
        EXPECT_EQ(player().getDia(), dia + 100);
        EXPECT_EQ(boxes->texts, isGiftBox ? Texts{text({"pop_post", 45}, "100")} : Texts{});
        open("100");
        EXPECT_THAT(scripts, IsEmpty());
        restart();
        EXPECT_EQ(player().getDia(), dia + 100);
        EXPECT_THAT(battle_in_play::resultsOwed(), IsEmpty());
    }
}

/// Every reader that takes the server's answer as a number, a day, a time, a count or an amount takes it only when the
/// whole answer is one, in digits: nothing, a page that begins with a number, as a proxy's, or a number written
/// otherwise counts no day, refills and pays nothing and opens no notice. Nor does one beyond what the game holds, but
/// for the version, which is no count.
TEST_F(GameClientTest, AnAnswerThatIsNoWholeNumberCountsPaysAndOpensNothing) {
    const std::string beyondAnyCount = "99999999999999999999";
    const struct {
        const char* what;
        std::function<void()> send;
        bool readsCount = true;
    } readers[] = {
        {"the version", [&] { gameServer().onPostCheckVersion(hub.get()); }, false},
        {"the server's clock", [] { gameServer().onHttpPost(); }},
        {"the month", [&] { gameServer().onPostAttendanceMonthly(hub.get()); }},
        {"the day", [&] { gameServer().onPostAttendance(hub.get()); }},
        {"the weekday", [] { gameServer().onPostWeekInfo(); }},
        {"the duels' day", [&] { gameServer().onPostPvpResetDate(hub.get()); }},
        {"the time away", [&] { gameServer().onPostOfflineTimeCheck(hub.get()); }},
        {"a referral reward", [&] { gameServer().onPostRecommendCode_GetReward(hub.get()); }},
        {"a mail's claim",
         [&] {
             gameServer().onPostGiftBoxReward(hub.get(), {7, GiftType::Gold, 50000}, {});
         }},
        {"a member's mail's claim",
         [&] {
             gameServer().onPostMembershipReward(hub.get(), {8, GiftType::Dia, 50000}, {});
         }},
    };
    const std::string answers[] = {"",    "502 Bad Gateway", "50000 diamonds", " 50000", "50000\n", "+50000",
                                   "5e4", "0x50000",         beyondAnyCount};
    const auto saved = [] {
        saveStore().flush();
        return JsonReader::parse(saveStore().getUserData(C_JSON_MGR::kUserFile));
    };
    // A claim is owed under a name of its own.
    const std::set<std::string> owing = {"MD5", "owed_battle_results", "request_names_made"};
    for (const auto& [what, send, readsCount] : readers) {
        for (const std::string& answer : answers) {
            if (answer == beyondAnyCount && !readsCount) continue;
            SCOPED_TRACE(what + (", " + answer));
            player().setAttendanceMonth(3);
            player().setAttendanceDate(10);
            player().setWeekInfo(3, kFlush);
            player().setPvpNextResetTime(1704024000);
            player().setServerTime(1000);
            const JsonReader before = saved();
            exchange(send, answer);
            const JsonReader after = saved();
            for (const std::string& key : before.keys()) {
                if (owing.contains(key)) continue;
                EXPECT_EQ(after[key].value().toStyledString(), before[key].value().toStyledString()) << key;
            }
            EXPECT_THAT(opened, IsEmpty());
            EXPECT_THAT(player().getServerTime(), testing::AnyOf(0, 1000));
            EXPECT_EQ(player().takeTimeAwayToShow().absences, 0);
            forgetEveryOwed();
        }
    }
}

TEST_F(GameClientTest, AClaimAskedAgainAfterAFailureIsTheSameClaimToTheServer) {
    forget();
    const double gold = player().getGold();
    willFail();
    gameServer().onPostGiftBoxReward(nullptr, {1, GiftType::Gold, 5});
    settle();
    willReply("5");
    gameServer().onPostGiftBoxReward(nullptr, {1, GiftType::Gold, 5});
    willReply("5");
    gameServer().onPostGiftBoxReward(nullptr, {2, GiftType::Gold, 5});
    // Tapped twice before an answer: the same claim, which the server answers alike, and which pays once.
    willReply("5");
    willReply("5");
    gameServer().onPostGiftBoxReward(nullptr, {3, GiftType::Gold, 5});
    gameServer().onPostGiftBoxReward(nullptr, {3, GiftType::Gold, 5});
    settle();
    ASSERT_EQ(bodies.size(), 5u);
    EXPECT_THAT(bodies[0], testing::HasSubstr(online_settings::kRequestIdField));
    EXPECT_EQ(requestIdIn(bodies[1]), requestIdIn(bodies[0]));
    EXPECT_NE(requestIdIn(bodies[2]), requestIdIn(bodies[0])) << "another mail's claim";
    EXPECT_EQ(requestIdIn(bodies[4]), requestIdIn(bodies[3]));
    EXPECT_EQ(player().getGold(), gold + 3 * 5);
}

TEST_F(GameClientTest, OnlyTheGiftBoxGrantsTheRarerGifts) {
    player().setIsExchangePossibleUserName(false);
    for (const auto request : {&Game::onPostMembershipReward, &Game::onPostGiftBoxReward}) {
        const bool granted = request == &Game::onPostGiftBoxReward;
        int consumed = 0;
        for (const int type : {800, 325, 110}) {
            exchange([&] { (gameServer().*request)(nullptr, {1, GiftType(type), 1}, [&] { ++consumed; }); }, "1");
        }
        EXPECT_EQ(consumed, 3);
        EXPECT_EQ(player().getIsExchangePossibleUserName(), granted);
        EXPECT_EQ(opened.size(), granted ? 1u : 0u);
    }
}

TEST_F(GameClientTest, NewMailIsAnnouncedOnce) {
    C_Button* button = add(C_Button::create());
    player().setPostBtnPointer(button);
    for (const auto& [reply, toasts] :
         {std::pair{"post_data", 1u}, {"post_data", 0u}, {"post_no_data", 0u}, {"post_data", 1u}}) {
        exchange(&Game::onPostPostCountCheck, reply);
        EXPECT_EQ(takeToasts().size(), toasts);
        EXPECT_EQ(button->getIsNotify(), std::string_view(reply) == "post_data");
    }
}

TEST_F(GameClientTest, ARestoreRecordCannotNameAFileElsewhere) {
    for (const char* record :
         {R"({"date":"1","user_name":"../x","user_uuid":"u"})", R"({"date":"1","user_name":"a","user_uuid":"b/c"})",
          R"({"date":"..","user_name":"a","user_uuid":"u"})",
          R"({"date":"1","user_name":"user_data.json\u0000","user_uuid":"u"})", R"({"date":"1","user_name":"a"})"}) {
        exchange([&] { gameServer().onPostUserDataBackup(hub.get(), "code"); }, record);
        EXPECT_EQ(scripts.size(), 1u) << record;
    }
}

TEST_F(GameClientTest, ABadDownloadLeavesTheSaveAndTheIdentifier) {
    const std::string backup = R"({"user_name":"ab c","user_uuid":"u1"})";
    const std::optional<std::string> downloads[] = {"no archive", zipOf("other.txt", backup),
                                                    zipOf("u1.txt", "{\"gold\":"), zipOf("u1.txt", "{}"), std::nullopt};
    const std::string save = saveStore().getUserData(C_JSON_MGR::kUserFile);
    for (const auto& download : downloads) {
        forget();
        willReply(R"({"date":"d1","user_name":"ab c","user_uuid":"u1"})");
        download ? willReply(*download) : willFail();
        gameServer().onPostUserDataBackup(hub.get(), "code");
        settle();
        EXPECT_THAT(scripts, ElementsAre("user_data_backup_01.php?", "file/d1/ab+c.u1.zip"));
        EXPECT_EQ(takeToasts(), Texts{text({"main", 191})});
        EXPECT_FALSE(gameServer().isDownloading());
        EXPECT_EQ(saveStore().getUserData(C_JSON_MGR::kUserFile), save);
        EXPECT_THAT(filesOnDevice(), ElementsAre(C_JSON_MGR::kUserFile));
    }

    willReply(zipOf("u1.txt", backup));
    gameServer().startDownload();
    gameServer().cancelDownload();
    settle();
    EXPECT_EQ(player().getUserName(), "Ann");
}

TEST_F(GameClientTest, ARestoredBackupKeepsItsNamesOnOneLineWithinWhatTheNameFieldsTake) {
    // Control bytes that would end a text in C and begin a line, then a megabyte.
    const std::string backup = R"({"user_name":"Bo\u0000b\r\nLee)" + std::string(1 << 20, 'x') +
                               R"(","guild_name":"\u001bDawn\nguard)" + std::string(1 << 20, 'y') +
                               R"(","user_uuid":"u1","gold":77})";
    willReply(R"({"date":"d1","user_name":"ab c","user_uuid":"u1"})");
    willReply(zipOf("u1.txt", backup));
    willReply("id9");
    willReply("user_data_save_complete");
    gameServer().onPostUserDataBackup(hub.get(), "code");
    settle();

    EXPECT_THAT(scripts, Contains("user_uuid_reset.php?"));
    saveStore().flush();
    const JsonReader saved = JsonReader::parse(saveStore().getUserData(C_JSON_MGR::kUserFile));
    EXPECT_EQ(saved["user_name"].asString(), "Bob Leexxx");
    EXPECT_EQ(saved["guild_name"].asString(), "Dawn guard");
    EXPECT_EQ(saved["gold"].asInt(), 77);
    EXPECT_EQ(player().getUserName(), "Bob Leexxx");
}

TEST_F(GameClientTest, TheSnapshotFillsEmptySlotsWithZero) {
    for (int index = 0; index < 16; ++index) {
        player().setSkillSelectBtn(index, index == 2 || index == 7);
        player().setPetSelectBtn(index, index == 1 || index == 4);
    }
    C_ITEM* ring = itemManager().createCraftItem(ITEM::E_ITEM_TYPE(9), 5, 3);
    ring->isEquipment = true;
    ring->options = {StatSlot::fresh(1, 1.239)};
    exchange(&Game::onPostMyPvpInfo, "");

    EXPECT_EQ(std::ranges::count(bodies[0], '='), 56);
    EXPECT_THAT(bodies[0], HasSubstr("&select_skill=[2,7,0]&"));
    EXPECT_THAT(bodies[0], HasSubstr("&select_pet_count=2&pet_type=[1,4,0,0,0]&"));
    EXPECT_THAT(bodies[0], HasSubstr("&item_belt=[0]&item_ring=[5,3,0,1.24,0.00,0.00,0.00,0.00,0.00]&"));
}

TEST_F(GameClientTest, AHeldOpponentOutlivesNewerReplies) {
    exchange(&Game::onPostPvpUserInfo,
             R"({"user_name":"Bob","user_level":40,"hp":900,"item_weapon":[4,2,1,1,0,0,0,0,0],"item_ring":[0]})");
    exchange(&Game::onPostPvpUserInfoInit, R"({"user_name":"Cid","user_level":40,"hp":900})");
    EXPECT_THAT(opened, ElementsAre(E_POPUPLIST::Competition));
    EXPECT_EQ(gameServer().getJsonPvpCopy()["user_name"].asString(), "Bob");
    EXPECT_EQ(itemManager().getPvpItem(ITEM::E_ITEM_TYPE(0))->nNum, 4);
    EXPECT_EQ(itemManager().getPvpItem(ITEM::E_ITEM_TYPE(9)), nullptr);

    gameServer().removePvpUserInfoJsonFile();
    exchange(&Game::onPostPvpUserInfo, "oops");
    EXPECT_THAT(takeToasts(), ElementsAre(text({"pop_pvp", 13})));
    EXPECT_EQ(itemManager().getPvpItem(ITEM::E_ITEM_TYPE(0)), nullptr);
}

TEST_F(GameClientTest, ABattleCostsItsEntryOnlyWhenAdmitted) {
    struct Case {
        void (Game::*start)(Layer*);
        const char* goAhead;
        SceneId scene;
        std::function<int()> entries;
    };
    const Case cases[] = {
        {&Game::onPostPvpStart, "pvp_battle_start", SceneId::PvpBattle, [] { return player().getPvpEnterCount(); }},
        {&Game::onPostPvpInfinityStart, "pvp_infinity_battle_start", SceneId::EndlessPvpBattle,
         [] { return player().getCompetitionCount(0); }},
        {&Game::onPostPvpMirrorStart, "pvp_mirror_battle_start", SceneId::MirrorBattle,
         [] { return player().getCompetitionCount(1); }},
        {&Game::onPostRaidStart, kRaidBossReply.c_str(), SceneId::RaidBattle, [] { return player().getRaidCount(0); }}};
    exchange(&Game::onPostPvpResetDate, "2000000000");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.goAhead);
        const int entries = c.entries();
        const auto start = [&] {
            if (c.start == &Game::onPostPvpStart) player().setPvpEnterCount(-1);
            (gameServer().*c.start)(hub.get());
        };
        exchange(start, "post_no_data");
        EXPECT_EQ(takeToasts().size(), 1u);
        EXPECT_THAT(scenes, IsEmpty());
        EXPECT_EQ(c.entries(), entries);
        exchange(start, c.goAhead);
        EXPECT_THAT(scenes, ElementsAre(c.scene));
        EXPECT_EQ(c.entries(), entries - 1);
        leaveBattle();
    }
    exchange([&] { gameServer().onPostRaidResultUpdate(hub.get(), {}); }, "");
    EXPECT_THAT(bodies[0], testing::HasSubstr("&raid_type=1&raid_mon_id=12&damage=0&request_id="));

    exchange(&Game::onPostPvpInfinityUserInfo, kOpponentReply);
    EXPECT_THAT(scripts, ElementsAre("get_pvp_infinity_user_info.php?", "pvp_infinity_battle_start.php?"));
}

/// A start sent again while the first is on its way bears its name, and the server answers both alike: one battle is
/// played for one entry. A go-ahead that comes once the player has gone on into another battle opens nothing and
/// spends nothing.
TEST_F(GameClientTest, ABattleStartIsPlayedOnceAndOnlyWhileThePlayerWaitsInTheHub) {
    struct Case {
        const char* name;
        void (Game::*start)(Layer*);
        /// What the server answers to one start, in order: the endless duel asks for its opponent first.
        std::vector<std::string> answers;
        const char* script;
        SceneId scene;
        std::function<int()> entries;
    };
    const Case cases[] = {{"duel",
                           &Game::onPostPvpStart,
                           {"pvp_battle_start"},
                           "pvp_battle_start.php?",
                           SceneId::PvpBattle,
                           [] { return player().getPvpEnterCount(); }},
                          {"endless duel",
                           &Game::onPostPvpInfinityUserInfo,
                           {kOpponentReply, "pvp_infinity_battle_start"},
                           "pvp_infinity_battle_start.php?",
                           SceneId::EndlessPvpBattle,
                           [] { return player().getCompetitionCount(0); }},
                          {"mirror",
                           &Game::onPostPvpMirrorStart,
                           {"pvp_mirror_battle_start"},
                           "pvp_mirror_battle_start.php?",
                           SceneId::MirrorBattle,
                           [] { return player().getCompetitionCount(1); }},
                          {"raid",
                           &Game::onPostRaidStart,
                           {kRaidBossReply.c_str()},
                           "get_raid_monster_info.php?",
                           SceneId::RaidBattle,
                           [] { return player().getRaidCount(0); }}};
    exchange(&Game::onPostPvpResetDate, "2000000000");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = c.entries();
        // As the arena does, the duel's ticket is paid at the tap.
        const auto start = [&] {
            if (c.start == &Game::onPostPvpStart) player().setPvpEnterCount(-1);
            (gameServer().*c.start)(hub.get());
        };
        const auto namesSent = [&] {
            Texts names;
            for (std::size_t i = 0; i < scripts.size(); ++i) {
                if (scripts[i] == c.script) names.push_back(requestIdIn(bodies[i]));
            }
            return names;
        };

        // Sent twice, as after a slow first answer: both are answered, and one battle is played for one entry.
        forget();
        // Every request is answered, the endless duel's follow-up too however often it is sent.
        for (const std::string& answer : c.answers) {
            willReply(answer);
            willReply(answer);
        }
        start();
        start();
        settle();
        dropUnusedReplies();
        EXPECT_THAT(scenes, ElementsAre(c.scene));
        EXPECT_EQ(c.entries(), before - 1);
        const Texts twice = namesSent();
        // The endless duel's start follows the latest opponent's answer alone.
        ASSERT_THAT(twice, testing::Not(IsEmpty()));
        EXPECT_TRUE(isMadeRequestId(twice[0])) << twice[0];
        EXPECT_THAT(twice, testing::Each(twice[0])) << "one start, sent twice";
        leaveBattle();

        // An answer that comes once the player has gone into another battle opens nothing over it, and spends
        // nothing.
        forget();
        for (const std::string& answer : c.answers) willReply(answer);
        start();
        director().pushScene(Scene::create());
        step();
        settle();
        EXPECT_THAT(scenes, IsEmpty());
        EXPECT_EQ(c.entries(), before - 1);
        leaveBattle();
    }
}

/// A start keeps its name until its answer is heard and heeded: a failure, an answer that cannot be read, a go-ahead
/// that comes once the player has gone on into another battle and a start of another kind leave it, so that the next
/// start is the one that the server may have admitted; the go-ahead that enters the battle and a refusal answer it.
TEST_F(GameClientTest, AStartKeepsItsNameUntilItsAnswerIsHeardAndHeeded) {
    struct Case {
        const char* name;
        void (Game::*start)(Layer*);
        const char* goAhead;
        SceneId scene;
    };
    const Case cases[] = {
        {"duel", &Game::onPostPvpStart, "pvp_battle_start", SceneId::PvpBattle},
        {"endless duel", &Game::onPostPvpInfinityStart, "pvp_infinity_battle_start", SceneId::EndlessPvpBattle},
        {"mirror", &Game::onPostPvpMirrorStart, "pvp_mirror_battle_start", SceneId::MirrorBattle},
        {"raid", &Game::onPostRaidStart, kRaidBossReply.c_str(), SceneId::RaidBattle}};
    exchange(&Game::onPostPvpResetDate, "2000000000");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto nameOf = [&](const std::function<void()>& answer, const std::function<void()>& meanwhile = {}) {
            forget();
            answer();
            if (c.start == &Game::onPostPvpStart) player().setPvpEnterCount(-1);
            (gameServer().*c.start)(hub.get());
            if (meanwhile) meanwhile();
            settle();
            dropUnusedReplies();
            EXPECT_EQ(bodies.size(), 1u);
            return bodies.empty() ? std::string() : requestIdIn(bodies.back());
        };
        const auto replies = [&](std::string reply) { return [this, reply] { willReply(reply); }; };
        const std::string first = nameOf([&] { willFail(); });
        EXPECT_TRUE(isMadeRequestId(first)) << first;
        // A start of another kind that leaves meanwhile is a start of its own, and leaves this one's name kept.
        const Case& other = cases[(&c - cases + 1) % std::size(cases)];
        forget();
        willFail();
        (gameServer().*other.start)(hub.get());
        settle();
        EXPECT_NE(requestIdIn(bodies.back()), first);
        EXPECT_EQ(nameOf([&] { willFailWith(503); }), first);
        EXPECT_EQ(nameOf(replies("<html>Bad gateway</html>")), first);
        EXPECT_EQ(nameOf(replies(c.goAhead),
                         [] {
                             director().pushScene(Scene::create());
                             step();
                         }),
                  first);
        EXPECT_THAT(scenes, IsEmpty());
        leaveBattle();
        EXPECT_EQ(nameOf(replies(c.goAhead)), first);
        EXPECT_THAT(scenes, ElementsAre(c.scene));
        leaveBattle();

        const std::string next = nameOf(replies(std::string(online::kUnknownAccount)));
        EXPECT_NE(next, first) << "the start entered has answered its name";
        EXPECT_THAT(scenes, IsEmpty());
        EXPECT_NE(nameOf(replies(c.goAhead)), next) << "a refusal answers its name";
        leaveBattle();
    }
}

/// A duel's start tapped again while the first is on its way, as after a slow answer, is the same start, paid with one
/// ticket: the second tap's comes back at once. The first answer, which the later sending has overtaken, changes
/// nothing; the later one enters the battle on that ticket or gives it back. A game closed after any write gets back
/// at its opening every ticket that no battle was entered for.
TEST_F(GameClientTest, ADuelStartTappedAgainWhileOnItsWayIsOneStartForOneTicket) {
    exchange(&Game::onPostPvpResetDate, "2000000000");
    const auto answers = [this](const std::string& reply) { return [this, reply] { willReply(reply); }; };
    const struct {
        const char* name;
        std::function<void()> first, second;
        bool entered;
    } cases[] = {
        {"the later one fails", answers("pvp_battle_start"), [this] { willFail(); }, false},
        {"the first fails", [this] { willFail(); }, answers("pvp_battle_start"), true},
        {"both go ahead", answers("pvp_battle_start"), answers("pvp_battle_start"), true},
        {"the later one is refused", answers("pvp_battle_start"), answers(std::string(online::kUnknownAccount)), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = player().getPvpEnterCount();
        forget();
        c.first();
        c.second();
        askDuelAsTheArena(hub.get());
        askDuelAsTheArena(hub.get());
        EXPECT_EQ(player().getPvpEnterCount(), before - 1) << "one start, one ticket";
        const KillPoints kills;
        settle();
        for (const KillPoints::Left& kill : kills.left()) {
            const Json::Value& record = kill.save["unsettled_battle"];
            const bool givesBack = record["mode"] == "duel" && !record["admitted"].asBool();
            EXPECT_EQ(before - kill.save["pvp_enter_count"].asInt(), givesBack || record["admitted"].asBool() ? 1 : 0)
                << record.toStyledString();
        }
        EXPECT_EQ(player().getPvpEnterCount(), before - (c.entered ? 1 : 0));
        EXPECT_EQ(scenes, c.entered ? std::vector{SceneId::PvpBattle} : std::vector<SceneId>());
        EXPECT_EQ(battle_in_play::read().has_value(), c.entered);
        if (c.entered) leaveBattle();
        battle_in_play::end();
        saveStore().flush();
    }
}

TEST_F(GameClientTest, AResultThatTheServerWillNotCountIsToldInTheWordsOfItsKindAndOwedNoMore) {
    using battle_in_play::Mode;
    struct Case {
        const char* name;
        std::function<void()> report;
        const char* refusal;
        TextId told;
    };
    const auto ladder = [this](Mode mode, void (Game::*report)(Layer*)) {
        return [this, mode, report] {
            battle_in_play::oweResult({.mode = mode});
            (gameServer().*report)(hub.get());
        };
    };
    constexpr TextId kWinRefused{"battle", 15};
    const Case cases[] = {
        {"duel", ladder(Mode::Duel, &Game::onPostPvpResultUpdate), "no_battle_to_settle", kWinRefused},
        {"endless duel", ladder(Mode::EndlessDuel, &Game::onPostPvpInfinityResultUpdate), "no_battle_to_settle",
         kWinRefused},
        {"mirror", ladder(Mode::Mirror, &Game::onPostPvpMirrorResultUpdate), "no_battle_to_settle", kWinRefused},
        {"raid", [this] { gameServer().onPostRaidResultUpdate(hub.get(), {}); }, "no_battle_to_settle", {"battle", 23}},
        {"tower", [this] { gameServer().onPostTowerResultUpdate(hub.get(), {}); }, "no_entries_left", {"battle", 24}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exchange(c.report, c.refusal);
        EXPECT_THAT(takeToasts(), ElementsAre(text(c.told)));
        EXPECT_THAT(battle_in_play::resultsOwed(), IsEmpty());
        // A 400 is a refusal for good, which no sending again changes; a 500 may pass.
        forget();
        willFailWith(500);
        c.report();
        settle();
        EXPECT_THAT(takeToasts(), IsEmpty());
        EXPECT_EQ(battle_in_play::resultsOwed().size(), 1u);
        battle_in_play::forgetResult(battle_in_play::resultsOwed().front());
        forget();
        willFailWith(400);
        c.report();
        settle();
        EXPECT_THAT(takeToasts(), ElementsAre(text(c.told)));
        EXPECT_THAT(battle_in_play::resultsOwed(), IsEmpty());
    }
}

TEST_F(GameClientTest, EachRankingLandsInItsOwnPlace) {
    exchange(&Game::onPostMyPvpRankingInfo, R"({"win":1,"lose":4,"my_pvp_rank":7})");
    exchange(&Game::onPostMyPvpInfinityRankingInfo, R"({"win":2,"suc_win_max":5})");
    exchange(&Game::onPostMyPvpMirrorRankingInfo, R"({"win":3,"rank_point":6})");
    EXPECT_THAT((std::array{player().getPvpWin(), player().getPvpInfinityWin(), player().getPvpMirrorWin(),
                            player().getPvpLose(), player().getPvpInfinitySucWinMax(), player().getPvpMirrorRankPoint(),
                            player().getPvpMyRank()}),
                ElementsAre(1, 2, 3, 4, 5, 6, 7));

    const std::tuple<std::function<void()>, JsonReader (Game::*)() const, std::string> lists[] = {
        {[] { gameServer().onPostRankListLevel(nullptr); }, &Game::getJsonRankListLevelCopy, "level_rank"},
        {[] { gameServer().onPostRankListPvp(nullptr); }, &Game::getJsonRankListPvpCopy, "pvp_rank"},
        {[] { gameServer().onPostRankListPvpInfinity(nullptr); }, &Game::getJsonRankListPvpInfinityCopy,
         "pvp_infinity_rank"},
        {[] { gameServer().onPostRankListPvpMirror(nullptr); }, &Game::getJsonRankListPvpMirrorCopy, "pvp_mirror_rank"},
        {[] { gameServer().onPostRankListRaid(nullptr, 3); }, &Game::getJsonRankListRaidCopy, "raid_rank"},
        {[] { gameServer().onPostRankListTower(nullptr, 3); }, &Game::getJsonRankListTowerCopy, "tower_rank"}};
    for (const auto& [request, held, member] : lists) {
        EXPECT_TRUE((gameServer().*held)().empty());
        // Another list's member is no list of this one.
        exchange(request, R"({"ranks":[]})");
        EXPECT_TRUE((gameServer().*held)().empty()) << member;
        exchange(request, "{\"" + member + "\":[]}");
        EXPECT_TRUE((gameServer().*held)()[member].isArray()) << member;
    }
}

TEST_F(GameClientTest, AskingForARaidsOrTowersRankingForgetsTheOneHeldAndEveryEarlierAnswer) {
    using Ask = void (C_SERVER_DATA_MANAGER::*)(Layer*, int);
    using Held = JsonReader (C_SERVER_DATA_MANAGER::*)() const;
    const struct {
        Ask ask;
        Held held;
        const char* ranks;
    } kinds[] = {
        {&C_SERVER_DATA_MANAGER::onPostRankListTower, &C_SERVER_DATA_MANAGER::getJsonRankListTowerCopy, "tower_rank"},
        {&C_SERVER_DATA_MANAGER::onPostRankListRaid, &C_SERVER_DATA_MANAGER::getJsonRankListRaidCopy, "raid_rank"}};
    for (const auto& [ask, held, ranks] : kinds) {
        exchange([ask] { (gameServer().*ask)(nullptr, 1); },
                 std::string(R"({")") + ranks + R"(":[{"user_name":"Bob"}]})");
        ASSERT_TRUE((gameServer().*held)().has(ranks)) << ranks;
        // Until the third one's answer comes, and if it never does, no other one's ranking stands in for it.
        forget();
        willFail();
        (gameServer().*ask)(nullptr, 3);
        EXPECT_FALSE((gameServer().*held)().has(ranks)) << ranks;
        settle();
        EXPECT_FALSE((gameServer().*held)().has(ranks)) << ranks;

        // Nor does the first one's, which comes only after the third was asked for.
        willReply(std::string(R"({")") + ranks + R"(":[{"user_name":"Cy"}]})");
        willFail();
        (gameServer().*ask)(nullptr, 1);
        (gameServer().*ask)(nullptr, 3);
        settle();
        EXPECT_FALSE((gameServer().*held)().has(ranks)) << ranks;
    }
}

TEST_F(GameClientTest, AnEventIsOnOnlyWhileTheServerSaysOne) {
    const auto eventsAfter = [&](const char* reply) {
        exchange([] { gameServer().onPostEventInfo(); }, reply);
        std::vector<int> on;
        for (int event = 0; event < 7; ++event) {
            if (player().getEventInfo(event)) on.push_back(event);
        }
        return on;
    };
    EXPECT_THAT(eventsAfter(R"({"dia_event_num":1,"get_gold_event":2,"get_exp_event":1})"), ElementsAre(0, 6));
    EXPECT_THAT(eventsAfter("event_key_error"), ElementsAre(0, 6));
    EXPECT_THAT(eventsAfter(R"({"stone_gacha_event_num":1,"get_gold_event":1})"), ElementsAre(3, 5));
}

}  // namespace
