#include "engine/files/file_system.h"
#include "engine/host/plugins.h"
#include "hub_player.h"
#include "server/database.h"
#include "support/kill_points.h"

namespace {

using AttendanceTest = HubPlayer;
using OfflineRewardTest = HubPlayer;
using ReviewTest = HubPlayer;

TEST_F(AttendanceTest, EachOpeningClaimsTheOldestGiftAndCannotBeLeftMeanwhile) {
    // Two more days on which the player checked in, as the server too has seen.
    player().setAttendanceValue(2);
    server::Database(engine::files::writablePath() + "server.sqlite").change("UPDATE account SET days_seen = 3");
    for (const int claimed : {2, 3, 3}) {
        const bool owed = player().getAttendanceRewardValue() < 3;
        press("Daily");
        game.back();
        EXPECT_EQ(game.sees("Daily Check-in"), owed);
        game.wait(2);
        EXPECT_EQ(saved("attendance_reward_value"), claimed);
        if (!owed) continue;
        press("OK");
        game.back();
    }
    press("Mail");
    game.wait(1);
    press("Gifts");
    for (const char* gift : {"Scrolls x30", "EXP potion x1"}) game.expect(gift);
}

TEST_F(AttendanceTest, AFailedRequestLeavesTheGiftOwed) {
    player().setAttendanceValue(1);
    game.stopServer();
    press("Daily");
    game.wait(3);

    game.expect("Gifts sent: 1");
    EXPECT_EQ(saved("attendance_reward_value"), 1);
}

/// The day counts as claimed only in a write after the server has mailed its gift: a kill after any earlier write
/// leaves it to be claimed again at the next opening, and the server answers a claim that it has mailed as mailed.
TEST_F(AttendanceTest, AKillBeforeTheServerHasMailedTheGiftLeavesItToClaim) {
    player().setAttendanceValue(1);
    server::Database server(engine::files::writablePath() + "server.sqlite");
    server.change("UPDATE account SET days_seen = 2");
    const auto mailed = [&] {
        return Json::Value(Json::Int64(server.number("SELECT count(*) FROM claim WHERE kind = 'board'")));
    };
    const Json::Int64 mailedBefore = mailed().asInt64();
    std::vector<KillPoints::Left> left;
    {
        const KillPoints kills(mailed);
        press("Daily");
        game.wait(3);
        left = kills.left();
    }
    ASSERT_EQ(saved("attendance_reward_value"), 2);
    EXPECT_EQ(mailed().asInt64(), mailedBefore + 1);
    for (const KillPoints::Left& kill : left) {
        if (kill.save["attendance_reward_value"].asInt() < 2) continue;
        EXPECT_EQ(kill.beside.asInt64(), mailedBefore + 1) << "a save that counts the day claimed before its mail";
    }

    // Claimed again, as by the opening after a kill between the server's mail and the write: it is mailed once.
    player().setAttendanceRewardValue(-1);
    press("OK");
    game.back();
    press("Daily");
    game.wait(3);
    EXPECT_EQ(saved("attendance_reward_value"), 2);
    EXPECT_EQ(mailed().asInt64(), mailedBefore + 1);
}

TEST_F(OfflineRewardTest, GoldIsThatOfTheLevelReachedAndTheTicketDoublesIt) {
    constexpr int kSecondsAway = 43200;
    player().setGoldticketPossibleTime(player().getServerTime() + 3 * 86400);
    player().setOfflineTurm(kSecondsAway);
    const double gold = player().getGold();
    const double atFirstLevel = player().getOfflineRewardGold();
    open(E_POPUPLIST::OfflineReward);
    game.tap("Take double");

    EXPECT_EQ(player().getOfflineTurm(), 0);
    player().setOfflineTurm(kSecondsAway);
    EXPECT_GT(player().getOfflineRewardGold(), atFirstLevel);
    EXPECT_DOUBLE_EQ(saved("gold"), gold + 2 * player().getOfflineRewardGold());
    EXPECT_EQ(saved("offline_reward_admob_count"), 1);
    EXPECT_FALSE(player().getBackKeyLock());
}

TEST_F(OfflineRewardTest, WithoutAVideoNothingIsPaidAndTheOfferStays) {
    const ScopedService<RewardedAds, RewardedAds> noVideos;
    player().setOfflineTurm(600);
    const double gold = player().getGold();
    open(E_POPUPLIST::OfflineReward);
    press("Take double");

    game.expect("No video");
    // The offer lies beneath the word of the failure until that is closed.
    press("OK");
    game.expect("for 10 minutes");
    EXPECT_EQ(player().getGold(), gold);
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
