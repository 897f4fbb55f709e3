#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "driver/battle_entries.h"
#include "engine/files/file_system.h"
#include "engine/host/plugins.h"
#include "engine/scene/director.h"
#include "game/core/static_class.h"
#include "game/online/server_data_manager.h"
#include "game/player/battle_in_play.h"
#include "game/screens/hub/ad_rewards.h"
#include "game/ui/turns.h"
#include "hub_player.h"
#include "server/database.h"
#include "support/kill_points.h"

namespace {

using AttendanceTest = HubPlayer;
using OfflineRewardTest = HubPlayer;
using ReviewTest = HubPlayer;

int takeWhatComes(driver::Game& game);

/// The server's database beside the game, and what it has mailed of the board's days.
struct BoardOnServer {
    server::Database database{engine::files::writablePath() + "server.sqlite"};

    Json::Value daysMailed() {
        return Json::Value(Json::Int64(database.number("SELECT count(*) FROM claim WHERE kind = 'board'")));
    }
};

/// The board's days, counted from 1, whose gifts a save's list of what it owes holds.
std::vector<int> boardDaysOwed(const Json::Value& owedList) {
    std::vector<int> days;
    for (const Json::Value& owed : owedList) {
        if (owed["mode"] == "board gift") days.push_back(owed["number"].asInt() + 1);
    }
    return days;
}

/// Opens the game again that many seconds later, past its start screen.
void openAgain(driver::Game& game, double away) {
    game.restart(away);
    game.until("Start", 5);
    game.tap("Start");
}

/// Every gift of the days checked in has been mailed once, the save counts each sent and owes none, and the board shows
/// as many gifts sent as check-ins.
void expectEveryDaysGiftOnce(driver::Game& game, BoardOnServer& server, Json::Int64 mailedBefore, int days) {
    EXPECT_EQ(game.saved("attendance_value").asInt(), days);
    EXPECT_EQ(game.saved("attendance_reward_value").asInt(), days);
    EXPECT_EQ(server.daysMailed().asInt64(), mailedBefore + days - 1);
    EXPECT_THAT(boardDaysOwed(game.saved(driver::kOwedResultsKey)), testing::IsEmpty());
    game.tap("Daily");
    game.wait(1.5);
    game.expect(text({"attendance", 39}, days));
    game.expect(text({"attendance", 40}, days));
    game.tap("popup_button_x.png");
    game.wait(0.5);
}

/// The day's gift is owed in the write that takes the day, and counts as sent only in a write after the server has
/// mailed it: a kill after any write leaves the day untaken, or taken with its gift owed or sent, and never sent before
/// the server's mail.
TEST_F(AttendanceTest, TheDaysGiftIsOwedInTheWriteThatTakesTheDayAndSentOnlyOnceMailed) {
    BoardOnServer server;
    const Json::Int64 mailedBefore = server.daysMailed().asInt64();
    std::vector<KillPoints::Left> left;
    {
        const KillPoints kills([&server] { return server.daysMailed(); });
        openAgain(game, 86400);
        game.until("Check-ins: 2", 10);
        takeWhatComes(game);
        left = kills.left();
    }
    EXPECT_EQ(saved("attendance_reward_value"), 2);
    EXPECT_EQ(server.daysMailed().asInt64(), mailedBefore + 1);
    bool taken = false;
    for (const KillPoints::Left& kill : left) {
        const bool dayTaken = kill.save["attendance_value"].asInt() == 2;
        const bool sent = kill.save["attendance_reward_value"].asInt() == 2;
        const bool owed = boardDaysOwed(kill.save[driver::kOwedResultsKey]) == std::vector{2};
        EXPECT_TRUE(!dayTaken || sent != owed) << "the day taken, its gift " << (sent ? "both sent and owed" : "lost");
        if (sent) {
            EXPECT_EQ(kill.beside.asInt64(), mailedBefore + 1) << "counted sent before the server mailed it";
        }
        if (dayTaken && !std::exchange(taken, true)) {
            EXPECT_EQ(kill.beside.asInt64(), mailedBefore) << "claimed before the write that owes it";
        }
    }
    EXPECT_TRUE(taken);
}

/// However the new day's opening ends, the board closed within its first second by a player who does not wait for its
/// gift, the game closed before the claim's answer, which the server may have mailed, or with the board up, the day's
/// gift is mailed once, and the board of the next opening counts as many gifts sent as check-ins.
TEST_F(AttendanceTest, TheDaysGiftIsHadOnceHoweverTheOpeningEnds) {
    enum class Ends { BoardClosedAtOnce, ClosedBeforeTheAnswer, ClosedWithTheBoardUp };
    const struct {
        Ends ends;
        const char* what;
    } openings[] = {
        {Ends::BoardClosedAtOnce, "the board closed at once"},
        {Ends::ClosedBeforeTheAnswer, "the game closed before the claim's answer"},
        {Ends::ClosedWithTheBoardUp, "the game closed with the board up"},
    };
    BoardOnServer server;
    const Json::Int64 mailedBefore = server.daysMailed().asInt64();
    int day = 1;
    for (const auto& [ends, what] : openings) {
        SCOPED_TRACE(what);
        ++day;
        openAgain(game, 86400);
        const std::string board = text({"attendance", 39}, day);
        switch (ends) {
            case Ends::BoardClosedAtOnce: {
                game.until(board, 10);
                game.until([] { return !director().isChangingScene(); }, 5, "the hub in front");
                // The back key closes the claim's box, if it has come, and then the board, as soon as either takes it.
                int frames = 0;
                for (; game.sees(board) && frames < driver::Game::kFramesPerSecond; ++frames) {
                    game.back();
                    game.step();
                }
                ASSERT_FALSE(game.sees(board)) << "the board still up a second after it came";
                takeWhatComes(game);
                break;
            }
            case Ends::ClosedBeforeTheAnswer:
                game.until([&] { return player().getAttendanceValue() == day; }, 10, "the day taken");
                ASSERT_EQ(player().getAttendanceRewardValue(), day - 1) << "answered in the frame that took the day";
                openAgain(game, 60);
                takeWhatComes(game);
                break;
            case Ends::ClosedWithTheBoardUp:
                game.until(board, 10);
                game.wait(0.3);
                openAgain(game, 60);
                takeWhatComes(game);
                break;
        }
        expectEveryDaysGiftOnce(game, server, mailedBefore, day);
    }
}

/// A save of an earlier build whose board closed before it claimed the day's gift trails its check-ins: as the player
/// state loads, each day that it trails is owed once, all of them in one write, and a day owed already stays that one
/// claim under its name; each is mailed once, and no later opening claims them again.
TEST_F(AttendanceTest, ASaveThatTrailsItsCheckInsIsClaimedOnceForEachDayAsThePlayerStateLoads) {
    BoardOnServer server;
    const Json::Int64 mailedBefore = server.daysMailed().asInt64();
    // Three more days checked in, as the server too has seen, whose gifts the board never claimed; the first of them
    // owed, as a board of an earlier build owed it once it had claimed it.
    player().setAttendanceValue(3);
    server.database.change("UPDATE account SET days_seen = 4");
    const std::string keyOfTheFirst =
        battle_in_play::oweClaim({.mode = battle_in_play::Mode::BoardGift, .number = 1}).value().key;
    saveStore().flush();
    std::vector<KillPoints::Left> left;
    {
        const KillPoints kills;
        openAgain(game, 60);
        takeWhatComes(game);
        left = kills.left();
    }
    for (const KillPoints::Left& kill : left) {
        const std::vector<int> owed = boardDaysOwed(kill.save[driver::kOwedResultsKey]);
        const int sent = kill.save["attendance_reward_value"].asInt();
        // Each day sent is owed no more, and each day not yet sent is owed, from the one write that owes them all.
        std::vector<int> unsent;
        for (int day = sent + 1; day <= 4; ++day) unsent.push_back(day);
        if (owed != std::vector{2}) {
            EXPECT_EQ(owed, unsent) << kill.save[driver::kOwedResultsKey].toStyledString();
        }
        for (const Json::Value& claim : kill.save[driver::kOwedResultsKey]) {
            if (claim["number"] == 1) {
                EXPECT_EQ(claim["key"].asString(), keyOfTheFirst) << "the owed day asked anew";
            }
        }
    }
    expectEveryDaysGiftOnce(game, server, mailedBefore, 4);
    game.tap("Mail");
    game.wait(1);
    game.tap("Gifts");
    for (const char* gift : {"Scrolls x30", "EXP potion x1", "VIP potion x1"}) game.expect(gift);

    openAgain(game, 60);
    takeWhatComes(game);
    expectEveryDaysGiftOnce(game, server, mailedBefore, 4);
}

/// The server hands out an absence of that many seconds, and the hub asks for it.
void hearTimeAway(int seconds) {
    server::Database(engine::files::writablePath() + "server.sqlite")
        .change("UPDATE account SET away_seconds = ?", seconds);
    gameServer().onPostOfflineTimeCheck(ui::hub());
}

/// The box shows what the answer paid, and its double pays that once more: at once with the gold ticket, or on the
/// video's answer, once, however often the host reports that video.
TEST_F(OfflineRewardTest, TheDoublePaysWhatTheBoxShowsOnceMore) {
    for (const bool ticket : {true, false}) {
        SCOPED_TRACE(ticket ? "with the gold ticket" : "for a video");
        player().setGoldticketPossibleTime(ticket ? player().getServerTime() + 3 * 86400 : 0);
        const double gold = saved("gold"), experience = saved("character_01_exp");
        hearTimeAway(43200);
        game.until("Welcome back", 5);
        const double paidGold = saved("gold") - gold, paidExperience = saved("character_01_exp") - experience;
        EXPECT_GT(paidGold, 0);
        game.expect("for 720 minutes");
        game.expect(withCommas(paidExperience) + " experience");
        game.expect(withCommas(paidGold) + " gold");
        EXPECT_EQ(saved("offline_reward_count"), 1);

        game.tap("Take double");
        if (!ticket) {
            game.until("Video reward", 1);
            EXPECT_DOUBLE_EQ(saved("gold"), gold + paidGold) << "nothing more before the video's answer";
            game.until([this] { return !game.sees("Video reward"); }, 60, "the video's end");
        }
        game.wait(1);
        EXPECT_TRUE(game.told("has been doubled"));
        EXPECT_DOUBLE_EQ(saved("gold"), gold + 2 * paidGold);
        EXPECT_DOUBLE_EQ(saved("character_01_exp"), experience + 2 * paidExperience);
        EXPECT_EQ(saved("offline_reward_count"), 0) << "counted as doubled alone";
        EXPECT_FALSE(player().getBackKeyLock());

        // The host reports the video once more: it pays nothing more.
        watchVideo(AdReward::OfflineDouble);
        game.wait(1);
        EXPECT_DOUBLE_EQ(saved("gold"), gold + 2 * paidGold);
    }
    EXPECT_EQ(saved("offline_reward_admob_count"), 2);
}

/// Two answers heard while another box is in front are each paid as they come, and the one box that follows shows them
/// both, once.
TEST_F(OfflineRewardTest, TwoAnswersHeardBeforeTheBoxArePaidEachAndShownTogether) {
    ui::openInTurn(E_POPUPLIST::Review, ui::hub());
    game.wait(0.2);
    const double gold = saved("gold"), experience = saved("character_01_exp");
    hearTimeAway(3600);
    game.wait(1);
    const double hourGold = saved("gold") - gold;
    hearTimeAway(600);
    game.wait(1);
    const double paidGold = saved("gold") - gold, paidExperience = saved("character_01_exp") - experience;
    EXPECT_GT(paidGold, hourGold);
    EXPECT_GT(hourGold, 0);
    EXPECT_EQ(saved("offline_reward_count"), 2);
    EXPECT_FALSE(game.sees("Welcome back"));

    game.tap(Vec2{103, 274});
    press("button_long_on.png");
    game.until("Welcome back", 2);
    game.wait(1);
    game.expect("for 70 minutes");
    game.expect(withCommas(paidExperience) + " experience");
    game.expect(withCommas(paidGold) + " gold");
    press("Take it");
    game.wait(2);
    EXPECT_FALSE(game.sees("Welcome back"));
    EXPECT_DOUBLE_EQ(saved("gold"), gold + paidGold);
}

TEST_F(OfflineRewardTest, WithoutAVideoNothingMoreIsPaidAndTheOfferStays) {
    const ScopedService<RewardedAds, RewardedAds> noVideos;
    hearTimeAway(600);
    game.until("Welcome back", 5);
    const double gold = saved("gold");
    press("Take double");

    game.expect("No video");
    // The offer lies beneath the word of the failure until that is closed.
    press("OK");
    game.expect("for 10 minutes");
    EXPECT_EQ(saved("gold"), gold);
    EXPECT_EQ(saved("offline_reward_admob_count"), 0);
}

/// The moments at which a game may close while an hour away is paid, as the day's board stands before its box.
enum class Closed { Never, BeforeTheAnswer, BeforeTheBox, WithTheBoxUp, DuringTheVideo, AfterTheTap };

/// The minutes that a box of the time away shows, if one is up.
int minutesOnTheBox() {
    for (const driver::Sight& sight : driver::look()) {
        const auto at = sight.text.find("for ");
        if (at != std::string::npos && sight.text.find(" minutes") != std::string::npos) {
            return std::stoi(sight.text.substr(at + 4));
        }
    }
    return 0;
}

/// Takes what the opening shows, as a player would, until nothing more comes: the day's board and its word, and each
/// box of the time away. Tells the minutes that those boxes showed.
int takeWhatComes(driver::Game& game) {
    int minutes = 0;
    double quiet = 0;
    for (; quiet < 4; game.wait(0.5)) {
        // The server's words come over every box.
        if (game.sees("waiting in your mail")) {
            game.tap("OK");
        } else if (game.sees("Welcome back")) {
            // Once it has opened, unless the server's words have come over it meanwhile.
            game.wait(1);
            if (game.sees("waiting in your mail")) continue;
            minutes += minutesOnTheBox();
            game.tap("Take it");
        } else if (game.sees("Check-ins:")) {
            game.tap("popup_button_x.png");
        } else {
            quiet += 0.5;
            continue;
        }
        quiet = 0;
    }
    return minutes;
}

bool owesTimeAway(const driver::Game& game) {
    return driver::owesOfMode(game.saved(driver::kOwedResultsKey), "time away");
}

/// An hour away, from half past eleven at night into a new day, whose board comes first; then ten minutes away, and
/// then none. Whenever the game closes as the hour is paid, each second away is paid once: the experience and gold
/// are those of a game that was never closed, and the server holds no second more.
TEST(TimeAwayClosed, EachSecondAwayIsPaidOnceWheneverTheGameCloses) {
    constexpr std::int64_t kHalfPastEleven = 1'800'435'600 + 14 * 3600 + 1800;
    const struct {
        Closed closed;
        const char* what;
        /// What the boxes of the three openings show in all: a box that never came leaves its pay unshown.
        int minutesShown;
    } moments[] = {
        {Closed::Never, "never", 70},
        // The next opening sends the check again, which the server answers as before: the hour, and the ten minutes
        // wait for the opening after.
        {Closed::BeforeTheAnswer, "before the answer", 70},
        {Closed::BeforeTheBox, "between the answer and the box", 10},
        {Closed::WithTheBoxUp, "while the box is up", 70},
        // The double is the video's answer's to pay, which never came.
        {Closed::DuringTheVideo, "during the double's video", 70},
        {Closed::AfterTheTap, "after the tap", 70},
    };
    double paidGold = 0, paidExperience = 0;
    for (const auto& [closed, what, minutesShown] : moments) {
        SCOPED_TRACE(what);
        driver::Game game{{.player = driver::Player::Mid, .clock = kHalfPastEleven}};
        const double gold = game.saved("gold").asDouble(), experience = game.saved("character_01_exp").asDouble();
        // Launched that much later, as the server sees the player again after exactly that absence: the silence since
        // his last request, which the hub's first would bank, is this one to the second, whenever the game closed.
        const auto open = [&game](int away) {
            game.restart(away);
            game.until("Start", 5);
            server::Database(engine::files::writablePath() + "server.sqlite")
                .change(
                    "UPDATE account SET away_seconds = away_seconds + ?1, "
                    "days_seen = days_seen + (?2 / 86400 > last_seen / 86400), last_seen = ?2",
                    away, game.now());
            game.tap("Start");
        };
        const auto takenOnce = [&game] { return game.saved("offline_reward_count").asInt(); };

        open(3600);
        int minutes = 0;
        switch (closed) {
            case Closed::Never: minutes += takeWhatComes(game); break;
            case Closed::BeforeTheAnswer:
                while (!owesTimeAway(game)) game.step();
                ASSERT_EQ(takenOnce(), 0);
                break;
            case Closed::BeforeTheBox:
                game.until([&] { return takenOnce() == 1; }, 10, "the answer");
                EXPECT_FALSE(owesTimeAway(game));
                EXPECT_TRUE(ui::waitsInTurn(E_POPUPLIST::OfflineReward)) << "behind the board";
                break;
            default:
                game.until("waiting in your mail", 10);
                game.tap("OK");
                game.wait(0.5);
                game.tap("popup_button_x.png");
                game.until("Welcome back", 2);
                game.wait(1);
                minutes += minutesOnTheBox();
                if (closed == Closed::DuringTheVideo) {
                    game.tap("Take double");
                    game.until("Video reward", 1);
                } else if (closed == Closed::AfterTheTap) {
                    game.tap("Take it");
                    game.wait(1);
                }
        }
        open(600);
        minutes += takeWhatComes(game);
        open(0);
        minutes += takeWhatComes(game);

        EXPECT_FALSE(owesTimeAway(game));
        EXPECT_EQ(server::Database(engine::files::writablePath() + "server.sqlite")
                      .number("SELECT away_seconds FROM account"),
                  0);
        EXPECT_EQ(takenOnce(), 2) << "an hour and ten minutes, each taken once";
        EXPECT_EQ(game.saved("offline_reward_admob_count").asInt(), 0);
        EXPECT_EQ(minutes, minutesShown);
        if (closed == Closed::Never) {
            paidGold = game.saved("gold").asDouble() - gold;
            paidExperience = game.saved("character_01_exp").asDouble() - experience;
            continue;
        }
        EXPECT_DOUBLE_EQ(game.saved("gold").asDouble() - gold, paidGold);
        EXPECT_DOUBLE_EQ(game.saved("character_01_exp").asDouble() - experience, paidExperience);
    }
}

/// A day away, ten minutes and a day again, the first opening's check answered, failed or its answer lost: each absence
/// is paid up to its own twelve hours, and none twice. What a check leaves with the server is paid with the next check,
/// and the next absence's cap does not cut it.
TEST(TimeAwayUnheard, EachAbsenceIsPaidWithinItsOwnCapWhateverBecameOfTheCheck) {
    enum class Check { Answered, Failed, AnswerLost };
    const struct {
        Check check;
        const char* what;
        /// The minutes that the boxes of each opening show.
        std::vector<int> minutes;
    } cases[] = {
        {Check::Answered, "answered", {720, 10, 720}},
        // It never reached the server, which hands out the day with the ten minutes.
        {Check::Failed, "failed", {0, 730, 720}},
        // The server handed out the day, and hands it out again as the next opening sends the check again; the ten
        // minutes go with the check after.
        {Check::AnswerLost, "its answer lost", {0, 720, 730}},
    };
    for (const auto& [check, what, minutesShown] : cases) {
        SCOPED_TRACE(what);
        driver::Game game{{.player = driver::Player::Mid}};
        const std::string database = engine::files::writablePath() + "server.sqlite";
        // Closed just after its last request, so that the server counts each absence to the second.
        const auto open = [&game, &database](int away) {
            server::Database(database).change("UPDATE account SET last_seen = ?", game.now());
            game.restart(away);
            game.until("Start", 5);
            game.tap("Start");
        };
        const std::string unreadable = engine::files::writablePath() + "unreadable.json";
        ASSERT_TRUE(engine::files::writeAtomically(unreadable, R"({"Result":"unreadable"})"));
        if (check == Check::Failed) game.holdReply(unreadable, "offline_time_check.php");

        std::vector<int> minutes;
        open(86400);
        if (check == Check::AnswerLost) {
            // Closed with the check on its way, which the server answers.
            while (!owesTimeAway(game)) game.step();
            minutes.push_back(0);
        } else {
            minutes.push_back(takeWhatComes(game));
        }
        game.releaseReply("offline_time_check.php");
        open(600);
        minutes.push_back(takeWhatComes(game));
        open(86400);
        minutes.push_back(takeWhatComes(game));

        EXPECT_EQ(minutes, minutesShown);
        EXPECT_FALSE(owesTimeAway(game));
        EXPECT_EQ(server::Database(database).number("SELECT away_seconds FROM account"), 0);
    }
}

TEST_F(ReviewTest, OnlyAConfirmedRatingClosesIt) {
    open(E_POPUPLIST::Review);
    game.back();
    EXPECT_FALSE(game.sees("button_long_on.png"));
    game.tap(Vec2{103, 274});
    game.expect("review_star_02.png");
    game.tap(Vec2{167, 274});
    press("button_long_on.png");

    EXPECT_TRUE(game.told("glad you like it"));
    EXPECT_FALSE(game.sees("Rate the game"));
    EXPECT_FALSE(player().getBackKeyLock());
}

}  // namespace
