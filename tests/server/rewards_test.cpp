/*
 * Plays the game against a running server: forms are posted to the reward scripts, the reply texts
 * are compared, and the mailbox is then counted to see what was really paid. The server's clock is
 * the shared `now`, which a test moves on by hand, so a day passes at once but is put on a
 * player's record when he next sends a request. Where no script can produce a state, the tests
 * open the database file beside the server. Many tests send the refused claims before the good
 * one, so that the later success also proves that a refusal spends nothing.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <set>
#include <thread>

#include "reward_forms.h"
#include "server/catalog.h"
#include "server/database.h"
#include "server/form.h"
#include "server/scripts.h"
#include "server_fixture.h"

namespace {

class RewardTest : public ServerTest {
protected:
    /// Unclaimed gifts, such as the season's and the guilds' rewards could leave to one who never claims them.
    void fillMailbox(const Player& player, int mails) {
        // A second connection to the file that the server has open. One transaction holds all the
        // inserts, which keeps 100,000 of them quick; leaving without the commit below would roll
        // them back.
        server::Database database(databaseFile);
        SQLite::Transaction transaction = database.begin();
        const auto account = database.number("SELECT id FROM account WHERE name = ?", player.name);
        // Box 0 is the one that post_get_list.php reads, so these rows are what the callers count
        // in its answer.
        for (int mail = 0; mail < mails; ++mail) {
            database.change(
                "INSERT INTO mail (account, box, title, description, gift_type, gift_value) "
                "VALUES (?, 0, 'Season reward', 'Gold x1000', 1, 1000)",
                account);
        }
        transaction.commit();
    }

    /// Lets a day pass, on which the player is heard from.
    void nextDay(const Player& player) {
        // The clock moves first and the request follows, as it is the request that puts the new
        // day on record. Moving `now` alone leaves the player's count of days as it was.
        now += kDay;
        post("post_count_check", player.form());
    }

    void reportLevel(const Player& player, int level) {
        post("user_data_update.php", player.form() + fmt::format("&user_level={}&user_exp=1", level));
    }

    // The doubled braces are fmt's escape for single ones: 300 points are sent as
    // &user_data={"purchase_count":300}.
    void uploadPurchasePoints(const Player& player, int points) {
        post("user_data_save.php", player.form() + fmt::format(R"(&user_data={{"purchase_count":{}}})", points));
    }

    // No key is sent here, unlike with the attendance and level claims. The reply is returned
    // because callers must tell a paid tier from a refused one.
    std::string claimThanks(const Player& player, int tier) {
        return post("thanks_point_reward.php", player.form() + fmt::format("&reward_type={}", tier) + kThanksTexts);
    }
};

// The claim with a wrong key goes first, so the success after it also shows that the refusal did
// not use up the day.
TEST_F(RewardTest, AMailIsPaidOnceAndOnlyToItsOwner) {
    const Player player = newPlayer();
    EXPECT_EQ(post("post_count_check", player.form()), "post_no_data");
    EXPECT_EQ(post("attendance_reward.php", player.form() + boardDay(1) + "&sceret_key=x"), "Error(Not found key)");
    EXPECT_EQ(post("attendance_reward.php", player.form() + boardDay(1) + kKey), "attendance_reward_complete");
    EXPECT_EQ(post("attendance_reward.php", player.form() + boardDay(1) + kKey), "aleady reward");
    EXPECT_EQ(post("post_count_check", player.form()), "post_data");

    const Json::Value gifts = giftsOf(player);
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_EQ(gifts[0]["post_title"], "Day 1");
    // boardDay sends the ampersand as %26. It has to be decoded after the form is split into
    // fields, or the text would end at "Gift ".
    EXPECT_EQ(gifts[0]["post_desc"], "Gift & more");
    EXPECT_EQ(gifts[0]["gift_type"], kCatalog.boardGifts[0].type);
    const std::string claim = "&list_no=" + gifts[0]["list_no"].asString();
    // A stranger and the script of the other mailbox both hear the same refusal as for a spent
    // mail. Neither may mark the mail as paid: the owner's own claim two lines on still has to
    // succeed.
    EXPECT_EQ(post("post_get_reward.php", newPlayer().form() + claim), "already_paid");
    EXPECT_EQ(post("membership_get_reward.php", player.form() + claim), "already_paid");
    // The answer to a collected mail is the bare amount in decimal, not a word of success.
    EXPECT_EQ(post("post_get_reward.php", player.form() + claim), std::to_string(kCatalog.boardGifts[0].amount));
    EXPECT_EQ(post("post_get_reward.php", player.form() + claim), "already_paid");
    EXPECT_EQ(post("post_get_list.php", player.form()), "post_no_data");
}

/// A mailbox of any size is listed whole, and no other player's request waits for it: he is answered while the list
/// is still being read and written.
TEST_F(RewardTest, ALongMailboxHoldsUpNoOtherPlayer) {
    constexpr int kMails = 100'000;
    const Player mailed = newPlayer();
    const Player other = newPlayer();
    fillMailbox(mailed, kMails);
    using Clock = std::chrono::steady_clock;
    // Both results are written by the lister thread without a lock. They may be read once join()
    // has returned, and not before.
    Clock::duration listing{};
    std::size_t posts = 0;
    std::thread lister([&] {
        const std::string root = server->url();
        // The client takes scheme, host and port without a path, so the last character of the url
        // is cut off. The thread has a client of its own, as the main thread posts at the same
        // time.
        httplib::Client client(root.substr(0, root.size() - 1));
        // On a crowded machine the list takes longer than a client waits by default; what is timed is the other.
        client.set_read_timeout(std::chrono::seconds(60));
        const auto asked = Clock::now();
        const auto reply = client.Post("/post_get_list.php", mailed.form(), "application/x-www-form-urlencoded");
        listing = Clock::now() - asked;
        // The clock was stopped before this parse, so reading a huge answer does not lengthen the
        // measured list. A failed request leaves `posts` at 0, which the count below reports.
        if (reply && reply->status == 200) posts = server::parseJson(reply->body)["post"].size();
    });
    // Long enough for the list to have begun; it takes more than a second in this build.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const auto asked = Clock::now();
    EXPECT_EQ(post("post_count_check", other.form()), "post_no_data");
    const Clock::duration waited = Clock::now() - asked;
    lister.join();
    EXPECT_EQ(posts, static_cast<std::size_t>(kMails));
    // A ratio holds on slow and fast machines alike. A list of 1200 ms allows the other player
    // less than 300 ms; had he waited for its end, some 900 ms after the pause, 3600 against 1200
    // would fail.
    EXPECT_LT(waited * 4, listing) << "the other player waited for the list";
}

/// While one long mailbox is listed after another, the database's log is still emptied and begun anew. A reader that
/// stayed in the log for the whole of each list, and so always in it, kept the log from ever starting anew: it grew by
/// every page written, a gigabyte in 40 s under load, and writing it back held up every request for up to 0.8 s.
TEST_F(RewardTest, TheLogStartsAnewWhileLongMailboxesAreListed) {
    const Player mailed = newPlayer();
    const Player saver = newPlayer();
    fillMailbox(mailed, 20'000);
    // Atomic because the lister reads it while this thread clears it. `lists` needs no such care,
    // as it is read after the join.
    std::atomic<bool> saving = true;
    std::size_t lists = 0;
    std::thread lister([&] {
        const std::string root = server->url();
        httplib::Client client(root.substr(0, root.size() - 1));
        // One connection serves the lists in a row, which keeps the gap between two of them short.
        client.set_keep_alive(true);
        // The flag is looked at between lists, so the one under way when it is cleared still runs
        // to its end.
        while (saving) {
            const auto reply = client.Post("/post_get_list.php", mailed.form(), "application/x-www-form-urlencoded");
            if (reply && reply->status == 200) ++lists;
        }
    });
    // Each save rewrites some 260 pages, each unlike the last: 80 of them log five times what the log may hold
    // before it starts anew.
    constexpr int kSaves = 80;
    // The notes are 1 MiB of a single letter, which moves on with each save: 'a' for save 0, 'z'
    // for 25 and 'a' again for 26.
    for (int saved = 0; saved < kSaves; ++saved) {
        const std::string notes(1 << 20, static_cast<char>('a' + saved % 26));
        ASSERT_EQ(post("user_data_save.php",
                       saver.form() + R"(&user_data={"is_membership":false,"notes":")" + notes + R"("})"),
                  "user_data_save_complete");
    }
    // This must come before the join, which would otherwise wait for a loop that has no other end.
    saving = false;
    lister.join();
    // With fewer lists than two there would have been no succession of readers, and the size of
    // the log would prove nothing.
    EXPECT_GT(lists, 1u);
    // Begun anew along the way: a log that never is holds every save. How often it is depends on the machine: on a
    // crowded one a list may outlast the write-back's wait for its reader, and the log grows on to the next chance.
    EXPECT_LT(std::filesystem::file_size(databaseFile.string() + "-wal"), (kSaves << 20) * 3 / 4);
}

TEST_F(RewardTest, TheBoardPaysItsOwnGiftsAndNoMoreDaysThanThePlayerCame) {
    const Player player = newPlayer();
    const std::string forged[] = {"&present_type=999&present_value=150", "&present_type=2&present_value=2147483647",
                                  "&present_type=2&present_value=-5", "&present_type=x&present_value=1"};
    // These claims carry the right key and come on a day that is earned, so what is refused is the
    // gift: an unknown type, an amount far too large, a negative one, and a type that is no
    // number.
    for (const std::string& gift : forged) {
        EXPECT_EQ(post("attendance_reward.php", player.form() + gift + "&present_title=T&present_desc_01=d" + kKey),
                  "HTTP 400")
            << gift;
    }
    EXPECT_EQ(giftsOf(player).size(), 0u);

    // All thirty days claimed on the first: only the first is his.
    for (int day = 1; day <= 30; ++day) post("attendance_reward.php", player.form() + boardDay(day) + kKey);
    EXPECT_EQ(giftsOf(player).size(), 1u);
    // The answer is "not yet" rather than "already": the early claim of day 2 was not noted as
    // paid, and it can still be made once the day is earned.
    EXPECT_EQ(post("attendance_reward.php", player.form() + boardDay(2) + kKey), "not_yet_earned");

    // A claim lost on an earlier day is paid later, each day once, and the board ends at thirty.
    for (int day = 2; day <= 31; ++day) nextDay(player);
    // Claimed from the last day backwards, to show that the board asks for no order. The player
    // has been seen on 31 days by now, and these 29 claims with the first day's make thirty gifts.
    for (int day = 30; day >= 2; --day) {
        EXPECT_EQ(post("attendance_reward.php", player.form() + boardDay(day) + kKey), "attendance_reward_complete");
    }
    EXPECT_EQ(post("attendance_reward.php", player.form() + boardDay(12) + kKey), "aleady reward");

    const Json::Value gifts = giftsOf(player);
    ASSERT_EQ(gifts.size(), 30u);
    for (const Json::Value& gift : gifts) {
        // The day is taken from the title, so the order of the list does not matter: "Day 12"
        // without its first four characters is 12, whose gift is at index 11.
        const int day = std::stoi(gift["post_title"].asString().substr(4));
        EXPECT_EQ(gift["gift_type"], kCatalog.boardGifts[day - 1].type) << day;
        EXPECT_EQ(gift["gift_value"], kCatalog.boardGifts[day - 1].amount) << day;
    }
}

/// The days that a save trails are claimed together as it opens, each under a name of its own, and sent again under the
/// same names while their answers are lost: each day is mailed once, whichever order the claims come in, and a name
/// answers its own day alone.
TEST_F(RewardTest, TheBoardsDaysClaimedTogetherUnderTheirOwnNamesAreEachMailedOnce) {
    const Player player = newPlayer();
    // The first day is claimed without a name, so named and unnamed claims share one board.
    ASSERT_EQ(post("attendance_reward.php", player.form() + boardDay(1) + kKey), "attendance_reward_complete");
    for (int day = 2; day <= 4; ++day) nextDay(player);
    // The day claimed and the number in the request's name are given apart, so that a name can
    // also be sent with a day that is not its own.
    const auto claim = [&](int day, int named) {
        return post("attendance_reward.php",
                    player.form() + boardDay(day) + kKey +
                        fmt::format("&{}=1735500000-{}", online_settings::kRequestIdField, named));
    };
    // The first three claims pay. The last three repeat their names and are told "complete" again
    // instead of "aleady reward", so a game that lost the first answer still learns that it was
    // paid.
    for (const int day : {3, 2, 4, 2, 4, 3}) EXPECT_EQ(claim(day, day), "attendance_reward_complete") << day;
    EXPECT_EQ(claim(3, 2), "HTTP 400") << "the name of another day";

    const Json::Value gifts = giftsOf(player);
    // Seven claims were answered with success or refused by now, besides the first day's, yet the
    // mailbox holds one gift for each of the four days.
    ASSERT_EQ(gifts.size(), 4u);
    std::set<int> days;
    for (const Json::Value& gift : gifts) {
        const int day = std::stoi(gift["post_title"].asString().substr(4));
        // insert() gives false in `second` when the day is already in the set, which is how a
        // second mail for it shows.
        EXPECT_TRUE(days.insert(day).second) << "day " << day << " mailed twice";
        EXPECT_EQ(gift["gift_type"], kCatalog.boardGifts[day - 1].type) << day;
        EXPECT_EQ(gift["gift_value"], kCatalog.boardGifts[day - 1].amount) << day;
    }
}

TEST_F(RewardTest, TheDailyGiftsComeOnceADayAfterTheBoard) {
    const Player player = newPlayer();
    // The day of joining counts as the first, so these 29 further days bring the player to the
    // thirtieth. The daily gifts open on the thirty-first.
    for (int day = 1; day < 30; ++day) nextDay(player);
    EXPECT_EQ(post("attendance_daily.php", player.form() + kDailyTexts + kKey), "not_yet_earned")
        << "on the thirtieth day the board is still open";
    nextDay(player);
    EXPECT_EQ(post("attendance_daily.php", player.form() + kDailyTexts + kKey), "attendance_daily_complete");
    EXPECT_EQ(post("attendance_daily.php", player.form() + kDailyTexts + kKey), "aleady reward");
    nextDay(player);
    EXPECT_EQ(post("attendance_daily.php", player.form() + kDailyTexts + kKey), "attendance_daily_complete");
    // One claim mails the whole daily list, so the two days that paid give twice its length. The
    // refused claims between them add nothing.
    EXPECT_EQ(giftsOf(player).size(), 2 * kCatalog.attendanceDaily.size());
}

TEST_F(RewardTest, LevelMilestonesArePaidInTurnUpToTheLevelOnRecord) {
    const Player player = newPlayer();
    // The attempt's number goes into the title alone. The form names no milestone: the server has
    // to choose the next unpaid one itself, and a fresh title must not pass for a fresh claim.
    const auto claim = [&](int attempt) {
        return post("level_achievement_reward.php", player.form() +
                                                        fmt::format("&present_title=Level milestone {}", attempt) +
                                                        "&present_desc_01=a&present_desc_02=b" + kKey);
    };
    EXPECT_EQ(claim(0), "not_yet_earned");
    // Index 1 is the second milestone, reached exactly, so two are due.
    reportLevel(player, kCatalog.levelMilestones[1]);
    // The first two of these claims may pay; the other 1998, each titled differently, must add
    // nothing to the mailbox.
    for (int attempt = 1; attempt <= 2000; ++attempt) claim(attempt);
    EXPECT_EQ(giftsOf(player).size(), 2 * kCatalog.levelAchievement.size());
    EXPECT_EQ(claim(0), "not_yet_earned");

    reportLevel(player, kCatalog.levelMilestones.back());
    // Two milestones are already paid, so the count starts from the third, and each claim pays the
    // next in turn.
    for (std::size_t milestone = 3; milestone <= kCatalog.levelMilestones.size(); ++milestone) {
        EXPECT_EQ(claim(0), "attendance_daily_complete");
    }
    // The refusal changes once no milestone is left: until then a claim too early hears
    // "not_yet_earned".
    EXPECT_EQ(claim(0), "aleady reward");
    EXPECT_EQ(giftsOf(player).size(), kCatalog.levelMilestones.size() * kCatalog.levelAchievement.size());
}

TEST_F(RewardTest, AThanksTierIsPaidOnceThePointsOnRecordReachIt) {
    const Player player = newPlayer();
    for (int tier = 1; tier <= 13; ++tier) EXPECT_EQ(claimThanks(player, tier), "not_yet_earned") << tier;
    EXPECT_EQ(giftsOf(player).size(), 0u);

    // Exactly the points of the third tier, so tiers 1 to 3 are reached and 4 is not. The refusals
    // above must not have spent them.
    uploadPurchasePoints(player, kCatalog.thanksPoints[2]);
    // From the top down: a refused tier does not bar the ones below, and tier 3 can be paid before
    // tier 1. Unlike the level milestones, tiers need no order.
    for (int tier = 13; tier >= 1; --tier) {
        EXPECT_EQ(claimThanks(player, tier), tier <= 3 ? "thanks_point_reward_complete" : "not_yet_earned") << tier;
    }
    EXPECT_EQ(claimThanks(player, 3), "aleady reward");
    EXPECT_EQ(giftsOf(player).size(), 3 * kCatalog.thanksTiers[0].size());
    // Tier 3 was the first to be paid, and its first gift is expected at the head of the list.
    EXPECT_EQ(giftsOf(player)[0]["gift_value"], kCatalog.thanksTiers[2][0].amount);
}

TEST_F(RewardTest, AThanksTierIsNotSpentByARequestThatFailsHalfWay) {
    const Player player = newPlayer();
    uploadPurchasePoints(player, kCatalog.thanksPoints.back());
    // The points reach the last tier, 13, so neither refusal is for want of them: 14 is no tier,
    // and the second request lacks its description texts. The claim of 13 after them must still
    // pay in full.
    EXPECT_EQ(post("thanks_point_reward.php", player.form() + "&reward_type=14" + kThanksTexts), "HTTP 400");
    EXPECT_EQ(post("thanks_point_reward.php", player.form() + "&reward_type=13&title=T"), "HTTP 400");
    EXPECT_EQ(claimThanks(player, 13), "thanks_point_reward_complete");
    EXPECT_EQ(giftsOf(player).size(), 6u);
}

TEST_F(RewardTest, NoTextThatAPlayerSendsSwellsHisMail) {
    const Player player = newPlayer();
    reportLevel(player, kCatalog.levelMilestones.back());
    uploadPurchasePoints(player, kCatalog.thanksPoints.back());
    // With the day of joining that makes 31 days, so both the board's days and the daily gifts are
    // earned. Together with the level and the points above, this leaves the text as the one ground
    // for refusal.
    for (int day = 1; day <= 30; ++day) nextDay(player);

    // Each claim without one of its texts, which the test adds.
    const struct {
        const char* script;
        const char* field;
        // The rest of the form with the tested field cut out. The daily and level texts begin with
        // the title, so they are kept from present_desc_01 on; the thanks texts end with desc_06,
        // so they are kept up to it. The two board claims take different days, as the first one's
        // success spends its day.
        std::string rest;
    } claims[] = {
        {"attendance_reward.php", "present_desc_01", boardGift(1) + "&present_title=Day 1"},
        {"attendance_reward.php", "present_title", boardGift(2) + "&present_desc_01=d"},
        {"attendance_daily.php", "present_title", kDailyTexts.substr(kDailyTexts.find("&present_desc_01"))},
        {"level_achievement_reward.php", "present_title", kLevelTexts.substr(kLevelTexts.find("&present_desc_01"))},
        {"thanks_point_reward.php", "desc_06",
         "&reward_type=1" + kThanksTexts.substr(0, kThanksTexts.find("&desc_06"))},
    };
    const std::string longest(server::kLongestStoredText, 'w');
    for (const auto& [script, field, rest] : claims) {
        SCOPED_TRACE(std::string(script) + " " + field);
        const auto claim = [&](const std::string& text) {
            return post(script, player.form() + rest + kKey + "&" + field + "=" + text);
        };
        // Far over the limit first, then over it by a single character.
        EXPECT_EQ(claim(std::string(15'000, 'w')), "HTTP 400");
        EXPECT_EQ(claim(longest + "w"), "HTTP 400");
        // The bytes C0 80 are an overlong form of the zero character, which is not valid UTF-8.
        // They are refused although the text is short.
        EXPECT_EQ(claim("A%C0%80B"), "HTTP 400");
        // The paying claim comes last: it shows that a text of exactly the limit is accepted and
        // that the three refusals left the reward unspent.
        EXPECT_THAT(claim(longest), testing::EndsWith("complete"));
    }
}

TEST_F(RewardTest, ADayOnRecordIsOneOnWhichThePlayerWasHeardFrom) {
    const Player player = newPlayer(), other = newPlayer();
    // Each call opens the file anew and so reads what the server has committed, not what it
    // answers.
    const auto daysSeen = [&](const Player& whose) {
        return server::Database(databaseFile).number("SELECT days_seen FROM account WHERE name = ?", whose.name);
    };
    EXPECT_EQ(daysSeen(player), 1);
    for (int request = 0; request < 5; ++request) post("post_count_check", player.form());
    // The server's day turns half a day after the clock's starting time. This stops one second
    // short of that, and the single second added below crosses it.
    now += kDay / 2 - 1;
    post("post_count_check", player.form());
    EXPECT_EQ(daysSeen(player), 1) << "the first server day has not yet ended";
    now += 1;
    // Sent after the day has turned, when a request of the player's own would count. The name is
    // right but the identifier is another's.
    post("post_count_check", Player{player.name, other.uuid}.form());
    EXPECT_EQ(daysSeen(player), 1) << "nor does a stranger's request count";
    post("post_count_check", player.form());
    post("post_count_check", player.form());
    EXPECT_EQ(daysSeen(player), 2);
    // The clock now stands on an earlier date than the last one counted. A different date is not
    // enough to count a day; it has to be a later one.
    now -= 3 * kDay;
    post("post_count_check", player.form());
    EXPECT_EQ(daysSeen(player), 2) << "a clock set back counts no day";
}

TEST_F(RewardTest, AnAccountFromBeforeTheCountKeepsTheDaysThatItWasPaidFor) {
    const Player veteran{"Veteran", std::string(32, 'a')}, newcomer{"Newcomer", std::string(32, 'b')};
    // The server has to let go of its database before the file is removed and built anew.
    server.reset();
    std::filesystem::remove(databaseFile);
    {
        // The first migration alone gives the tables as they were before days were counted. The
        // block ends this connection before the server is started on the file.
        server::Database database(databaseFile, server::builtInMigrations().first(1));
        for (const Player& player : {veteran, newcomer}) {
            database.change("INSERT INTO account (name, uuid, last_seen) VALUES (?, ?, ?)", player.name, player.uuid,
                            now.load());
        }
        // Account 1 is the veteran, the first row inserted into the new database. His thirty paid
        // days are the one trace of how often he came.
        for (int day = 1; day <= 30; ++day) {
            database.change("INSERT INTO claim VALUES (1, 'board', ?)", fmt::format("Check-in day {}", day));
        }
    }
    start();
    EXPECT_EQ(post("attendance_reward.php", newcomer.form() + boardDay(1) + kKey), "attendance_reward_complete");
    EXPECT_EQ(post("attendance_reward.php", newcomer.form() + boardDay(2) + kKey), "not_yet_earned");
    EXPECT_EQ(post("attendance_reward.php", veteran.form() + boardDay(1) + kKey), "aleady reward");
    // The thirty paid days stand for thirty days seen, and this is the thirty-first, on which the
    // daily gifts open. The newcomer, with no claims, began at one.
    nextDay(veteran);
    EXPECT_EQ(post("attendance_daily.php", veteran.form() + kDailyTexts + kKey), "attendance_daily_complete");
}

TEST_F(RewardTest, TheServerBesideASaveTakesItsWordForTheCheckInsOfAnAccountThatItLost) {
    // Set before start(), so that the server comes up in this mode.
    isPrivate = true;
    start();
    const Player lost{"Survivor", std::string(32, 'c')};
    // This name was never registered and has no days on record, yet day 15 is paid. The daily
    // gifts are refused on the same day and given on the next, long before the server itself could
    // have counted thirty-one.
    EXPECT_EQ(post("attendance_reward.php", lost.form() + boardDay(15) + kKey), "attendance_reward_complete");
    EXPECT_EQ(post("attendance_daily.php", lost.form() + kDailyTexts + kKey), "not_yet_earned");
    nextDay(lost);
    EXPECT_EQ(post("attendance_daily.php", lost.form() + kDailyTexts + kKey), "attendance_daily_complete");
}

TEST_F(RewardTest, ForgedAndGarbledClaimsPayNothing) {
    const Player player = newPlayer(), other = newPlayer();
    // The level and the points are there, so a claim that slipped through would have something to
    // pay.
    reportLevel(player, kCatalog.levelMilestones.back());
    uploadPurchasePoints(player, kCatalog.thanksPoints.back());
    const Player impostor{player.name, other.uuid};
    const std::pair<const char*, std::string> claims[] = {
        {"attendance_reward.php", boardDay(1) + kKey},
        {"attendance_daily.php", kDailyTexts + kKey},
        {"attendance_update.php", "&attendance_total=1&attendance_value=1&attendance_reward_value=1"},
        {"level_achievement_reward.php", kLevelTexts + kKey},
        {"thanks_point_reward.php", "&reward_type=1" + kThanksTexts},
    };
    for (const auto& [script, body] : claims) {
        SCOPED_TRACE(script);
        // A known name with a wrong identifier and an unknown name get different answers, and the
        // name is the first thing to be wrong in the second.
        EXPECT_EQ(post(script, impostor.form() + body), "Your uuid is invalid.");
        EXPECT_EQ(post(script, Player{"Nobody", player.uuid}.form() + body), "Your name is invalid.");
        // In turn: an escape that is none, a field given twice, a form that breaks off in a bad
        // escape, and a form without the claim's own fields.
        for (const std::string& garbage : {std::string("%%%"), player.form() + body + "&user_name=x",
                                           player.form() + body.substr(0, body.size() / 2) + "%zz", player.form()}) {
            EXPECT_EQ(post(script, garbage), "HTTP 400") << garbage;
        }
    }
    EXPECT_EQ(giftsOf(player).size(), 0u);
    EXPECT_EQ(giftsOf(other).size(), 0u);
}

TEST_F(RewardTest, MembersGetGiftsOnceADay) {
    const Player player = newPlayer();
    // Asking for the list is also what brings the day's gifts into it, so a call here may add
    // mails as well as count them.
    const auto waiting = [&] { return postForJson("membership_get_list.php", player.form())["post"].size(); };
    const auto perDay = kCatalog.membershipDaily.size();
    EXPECT_EQ(waiting(), 0u);
    post("user_data_save.php", player.form() + R"(&user_data={"is_membership":true})");
    EXPECT_EQ(waiting(), perDay);
    // A second look on the same day adds none. On the next day the new gifts join the old, which
    // do not lapse for being uncollected.
    EXPECT_EQ(waiting(), perDay);
    now += kDay;
    EXPECT_EQ(waiting(), 2 * perDay);
}

TEST_F(RewardTest, CouponsWorkOncePerPlayerWithinTheirLevel) {
    const Player player = newPlayer();
    const auto redeem = [&](const char* code) {
        return post("get_coupon_result.php", player.form() + "&coupon_code=" + code);
    };
    EXPECT_EQ(redeem("NOSUCHCODE"), "coupon_number_is_incorrect");
    EXPECT_EQ(redeem("welcome"), "success_get_coupon");
    // The code is the same coupon in small and in capital letters, so a change of case does not
    // redeem it twice.
    EXPECT_EQ(redeem("WELCOME"), "already_use_coupon");
    EXPECT_EQ(giftsOf(player)[0]["post_desc"], "Diamonds x500");
    post("user_data_update.php", player.form() + "&user_level=26&user_exp=1");
    EXPECT_EQ(redeem("FIRSTSTEPS"), "not_useing_25level_over");
    EXPECT_TRUE(postForJson("notice_get_list.php", player.form())["notice"][0]["notice_long_desc"].isString());
}

/// A coupon ends by the latest time that the server has seen of the player: a clock set back before its end
/// redeems nothing for one whom the server has seen past it.
TEST_F(RewardTest, ACouponSeenToHaveEndedStaysEndedUnderAClockSetBack) {
    server::Catalog catalog = kCatalog;
    // A copy of the first coupon takes over its gift and conditions; the code and the end are then
    // replaced.
    server::Coupon& spring = catalog.coupons.emplace_back(catalog.coupons.front());
    spring.code = "SPRING";
    spring.expires = now + kDay;
    // The server's scripts on that catalog, at the clock given.
    const auto redeem = [&](const Player& player, std::int64_t at) {
        // The script is run here directly, since the running server has a catalog of its own
        // without this coupon. Both work on the same database file.
        server::Database database(databaseFile);
        server::CodeMaker codes(1);
        const server::Form form(player.form() + "&coupon_code=spring");
        server::Call call{.form = form,
                          .database = database,
                          .catalog = catalog,
                          .codes = codes,
                          .serverTime = at,
                          .playerTime = at,
                          .isPrivate = false};
        return server::allScripts().find("get_coupon_result.php")->run(call);
    };
    // This player is last seen a day before the coupon ends, the one below at the very moment that
    // it ends. That difference decides the answers when the clock is set back for both.
    const Player early = newPlayer();
    now += kDay;
    const Player late = newPlayer();
    // At exactly the time of `expires` the coupon is already over.
    EXPECT_EQ(redeem(late, now), "expires_coupon");
    EXPECT_EQ(redeem(late, now - 2 * kDay), "expires_coupon");
    EXPECT_EQ(redeem(early, now - 2 * kDay), "success_get_coupon") << "the server has not seen him past its end";
    EXPECT_EQ(giftsOf(late).size(), 0u);
}

TEST_F(ServerTest, AReferralCodePaysItsOwnerOncePerFriendUpToTheLimit) {
    const Player owner = newPlayer(), first = newPlayer();
    const auto record = [&] { return postForJson("recommend_count_update.php", owner.form()); };
    const auto enter = [&](const Player& player, const std::string& code) {
        return post("recommend_code_input.php", player.form() + "&recommend_code=" + code);
    };
    const auto collect = [&] { return post("recommend_get_reward.php", owner.form()); };
    // Asking for the record also yields the owner's code, which the friends then enter.
    const std::string code = record()["my_recommend_code"].asString();
    EXPECT_EQ(code.size(), 6u);
    EXPECT_EQ(enter(owner, code), "recommend_code_fail_mycode");
    EXPECT_EQ(enter(first, "000000"), "recommend_code_fail_count_zero");
    EXPECT_EQ(enter(first, code), "recommend_code_input_success");
    EXPECT_EQ(enter(first, code), "recommend_code_fail_used");
    // One friend is worth 3, and collecting empties the account until another friend comes.
    EXPECT_EQ(collect(), "3");
    EXPECT_EQ(collect(), "recommend_get_reward_fail_zero");

    // The game that never heard the answer to a friend's code sends it again under its name, and is told again that
    // the code is taken, as it pays the gift on that word alone; the owner counts that friend once.
    const Player second = newPlayer();
    const std::string named = std::string("&") + online_settings::kRequestIdField + "=1735500000-1";
    for (int sent = 0; sent < 3; ++sent) EXPECT_EQ(enter(second, code + named), "recommend_code_input_success");
    EXPECT_EQ(record()["recommend_code_total_count"], 2);
    EXPECT_EQ(collect(), "3");

    // Two friends have entered the code, so these 18 bring it to twenty. The next one meets the
    // limit.
    for (int friends = 2; friends < 20; ++friends) enter(newPlayer(), code);
    EXPECT_EQ(enter(newPlayer(), code), "recommend_code_fail_count_max");
    // The reward count holds the friends not yet collected for: 20 less the two already paid. The
    // total is not lowered by collecting.
    EXPECT_EQ(record()["recommend_code_reward_count"], 18);
    EXPECT_EQ(record()["recommend_code_total_count"], 20);
}

TEST_F(ServerTest, AnotherPlayersNameSpendsNoneOfHisReferral) {
    const Player owner = newPlayer(), victim = newPlayer(), thief = newPlayer();
    const std::string code = postForJson("recommend_count_update.php", owner.form())["my_recommend_code"].asString();
    // The thief's own entry leaves a reward waiting for the owner, so that a forged collection
    // would have something to take.
    ASSERT_EQ(post("recommend_code_input.php", thief.form() + "&recommend_code=" + code),
              "recommend_code_input_success");

    // Without an identifier the request is unusable; with a wrong one the player is unknown.
    const std::pair<std::string, const char*> posingAs[] = {
        {"user_name=" + victim.name, "HTTP 400"},
        {Player{victim.name, thief.uuid}.form(), "no_user_data"},
        {Player{owner.name, thief.uuid}.form(), "no_user_data"},
        {Player{owner.name, ""}.form(), "no_user_data"},
    };
    for (const auto& [forged, refusal] : posingAs) {
        SCOPED_TRACE(forged);
        EXPECT_EQ(post("recommend_count_update.php", forged), refusal);
        EXPECT_EQ(post("recommend_code_input.php", forged + "&recommend_code=" + code), refusal);
        EXPECT_EQ(post("recommend_get_reward.php", forged), refusal);
    }
    // The name and identifier are the owner's own here; the stray "x" without a value is what
    // makes the form unusable.
    EXPECT_EQ(post("recommend_get_reward.php", "user_name=" + owner.name + "&user_uuid=" + owner.uuid + "&x"),
              "HTTP 400");
    EXPECT_EQ(post("recommend_code_input.php", victim.form() + "&recommend_code=" + code),
              "recommend_code_input_success");
    // Two friends at 3 each. A smaller sum would mean that one of the forged requests had
    // collected in the owner's place.
    EXPECT_EQ(post("recommend_get_reward.php", owner.form()), "6");
}

}  // namespace
