// The server beside the game takes its clock from the player's machine. A clock that the game's stamps could not carry,
// of 0 or less or past the latest clock, is no clock: every request is refused, and changes nothing, until the clock
// can be told again. A machine that read such a time for one opening and was then put right leaves the player as if
// that opening had never been.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "reward_forms.h"
#include "server/calendar.h"
#include "server/database.h"
#include "server_fixture.h"

namespace {

using server::calendar::kLatestClock;

class UntoldClockTest : public ServerTest {
protected:
    static constexpr std::int64_t kToday = kLastNoonOf2023 + 3 * kDay;
    /// A machine's clock a little short of the int maximum.
    static constexpr std::int64_t kUntrue = 2147483600;

    struct Reply {
        int status = 0;
        std::string body;
    };
    Reply postWhole(const std::string& script, const std::string& body) {
        const auto result = client->Post("/" + script + "?", body, "application/x-www-form-urlencoded");
        if (!result) return {};
        return {result->status, result->body};
    }

    /// What the server keeps of the player's time: his latest time seen, days seen and time banked away.
    std::string timesOf(const Player& player) {
        server::Database database(databaseFile);
        auto row = database.query("SELECT last_seen, days_seen, away_seconds FROM account WHERE name = ?", player.name);
        if (!row.executeStep()) return "no account";
        return fmt::format("last seen {}, {} days seen, {} s away", row.getColumn(0).getInt64(),
                           row.getColumn(1).getInt64(), row.getColumn(2).getInt64());
    }

    std::int64_t rowsOf(const char* table) {
        return server::Database(databaseFile).number(fmt::format("SELECT count(*) FROM {}", table).c_str());
    }

    std::string checkIn(const Player& player, int day) {
        return post("attendance_reward.php", player.form() + boardDay(day) + kKey);
    }
};

TEST_F(UntoldClockTest, AClockThatTheGameCannotKeepIsRefusedAndChangesNothing) {
    const struct {
        std::int64_t clock;
        bool served;
    } clocks[] = {
        {0, false}, {-1, false}, {kLatestClock, true}, {kLatestClock + 1, false}, {2147483647, false},
    };
    for (const auto& [clock, served] : clocks) {
        SCOPED_TRACE(fmt::format("at {}", clock));
        now = kToday;
        const Player player = playerAt(60);
        const std::string before = timesOf(player);
        const std::int64_t mail = rowsOf("mail");

        now = clock;
        const Reply time = postWhole("test2.php", "");
        const Reply update = postWhole("user_data_update.php", player.form() + "&user_level=61&user_exp=1");
        const Reply board = postWhole("attendance_reward.php", player.form() + boardDay(1) + kKey);
        if (served) {
            EXPECT_EQ(time.status, 200);
            EXPECT_EQ(time.body, std::to_string(clock));
            EXPECT_THAT(update.body, testing::HasSubstr("user_data_update_complete"));
            EXPECT_EQ(board.body, "attendance_reward_complete");
            EXPECT_THAT(timesOf(player), testing::StartsWith(fmt::format("last seen {},", clock)));
            continue;
        }
        for (const Reply& reply : {time, update, board}) {
            EXPECT_EQ(reply.status, 503);
            EXPECT_EQ(reply.body, "the server's clock cannot be told");
        }
        EXPECT_EQ(timesOf(player), before);
        EXPECT_EQ(rowsOf("mail"), mail) << "the check-in paid nothing";
        EXPECT_EQ(server::Database(databaseFile).number("SELECT level FROM account WHERE name = ?", player.name), 60);
    }
    // A request that is not even a form is refused as a request like any other under no clock, and as malformed once
    // the clock can be told.
    now = kUntrue;
    EXPECT_EQ(post("user_data_update.php", "%zz=&&="), "HTTP 503");
    EXPECT_EQ(post("test2.php", "a=1&a=2"), "HTTP 503");
    now = kToday;
    EXPECT_EQ(post("user_data_update.php", "%zz=&&="), "HTTP 400");
    EXPECT_EQ(post("test2.php", "a=1&a=2"), "HTTP 400");
}

/// The twin played the same days without the opening under the untrue clock, which he must not be told from.
TEST_F(UntoldClockTest, AnOpeningUnderAClockPutRightAfterwardsLeavesNoTrace) {
    now = kToday;
    const Player player = playerAt(60);
    const Player twin = playerAt(60);
    for (const Player& one : {player, twin}) ASSERT_EQ(checkIn(one, 1), "attendance_reward_complete");

    now = kUntrue;
    for (const char* script : {"user_data_update.php", "offline_time_check.php", "membership_get_list.php"}) {
        EXPECT_EQ(post(script, player.form() + "&user_level=60&user_exp=1"), "HTTP 503") << script;
    }
    EXPECT_EQ(checkIn(player, 2), "HTTP 503");

    now = kToday + kDay;
    for (const Player& one : {player, twin}) post("user_data_update.php", one.form() + "&user_level=60&user_exp=1");
    // A day away, banked within its twelve hours.
    EXPECT_EQ(timesOf(player), fmt::format("last seen {}, 2 days seen, 43200 s away", kToday + kDay));
    EXPECT_EQ(timesOf(player), timesOf(twin));
    EXPECT_EQ(post("offline_time_check.php", player.form()), "43200");
    EXPECT_EQ(checkIn(player, 2), "attendance_reward_complete") << "the next day's check-in pays";
    EXPECT_EQ(checkIn(player, 3), "not_yet_earned") << "and the one after waits for its day";

    now = kToday + 2 * kDay;
    post("user_data_update.php", player.form() + "&user_level=60&user_exp=1");
    EXPECT_EQ(checkIn(player, 3), "attendance_reward_complete");
}

/// The server's own guilds are founded at a clock that can be told, and the change of state is told once each way.
TEST_F(UntoldClockTest, AStartUnderNoClockFoundsItsGuildsOnceTheClockCanBeTold) {
    server.reset();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    now = kUntrue;
    testing::internal::CaptureStderr();
    start();
    EXPECT_EQ(rowsOf("guild"), 0) << "no guild stamped at the untrue clock";
    for (int ask = 0; ask < 3; ++ask) EXPECT_EQ(post("test2.php"), "HTTP 503");

    now = kToday;
    EXPECT_EQ(post("test2.php"), std::to_string(kToday));
    post("test2.php");
    EXPECT_GT(rowsOf("guild"), 0);
    EXPECT_EQ(server::Database(databaseFile).number("SELECT count(*) FROM guild WHERE founded <> ?", kToday), 0);
    EXPECT_EQ(server::Database(databaseFile).number("SELECT count(*) FROM guild_member WHERE joined >= ?", kUntrue), 0);

    now = 0;
    EXPECT_EQ(post("test2.php"), "HTTP 503");
    EXPECT_EQ(post("test2.php"), "HTTP 503");
    server.reset();
    const std::string said = testing::internal::GetCapturedStderr();
    const auto lines = std::count(said.begin(), said.end(), '\n');
    EXPECT_EQ(lines, 3) << said;
    EXPECT_THAT(said, testing::HasSubstr("2147483600"));
}

}  // namespace
