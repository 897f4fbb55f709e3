// The server beside the game takes its clock from the player's machine. A clock set two days back and then forward to
// the same time again, back and forth, grants nothing that the day has granted already: under the clock set back,
// every day and stamp reads as it did at the latest time that the server has seen of the player.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <functional>

#include "reward_forms.h"
#include "server/database.h"
#include "server/guild_rules.h"
#include "server_fixture.h"

namespace {

const std::string kLadderBody = "&user_level=60&attack_power=5000&attack_power_max=6000";
const std::string kGuildRecord =
    "&user_level=60&user_attack_power_now=1000&user_attack_power_max=1200&costume_type=1&costume_num=3";

class ClockSetBackTest : public ServerTest {
protected:
    /// A Wednesday's noon, so that no season of the ladders ends within two days of it either way.
    static constexpr std::int64_t kToday = kLastNoonOf2023 + 3 * kDay;

    /// One kind of grant of the day: how many a day allows, what the player needs first, and one request for it,
    /// which tells whether it was granted.
    struct Family {
        const char* name;
        int perDay;
        std::function<void(const Player&)> prepare;
        std::function<bool(const Player&)> grant;
    };

    /// Asks for the grant until it is refused, or once more than the day allows; how many were granted.
    int spend(const Family& family, const Player& player) {
        int granted = 0;
        while (granted <= family.perDay && family.grant(player)) ++granted;
        return granted;
    }

    std::string guildPost(const std::string& script, const std::string& body) {
        return post("guild/" + script + ".php", body);
    }

    /// The player's request about his own guild, as the game sends it.
    std::string ownGuild(const Player& player) {
        const Json::Value guild = server::parseJson(guildPost("guild_info", player.form() + "&"));
        return player.form() + "&guild_name=" + guild["guild_name"].asString() +
               "&guild_id=" + guild["guild_id"].asString();
    }
};

/// Each family, as the game plays it: the day first, or first under the clock set back after a sign of life today.
TEST_F(ClockSetBackTest, AClockSetBackAndForwardAgainGrantsEachDaysAllowanceOnce) {
    const auto& ladders = kCatalog.ladders;
    const auto& raids = kCatalog.raids;
    int guilds = 0;
    const auto foundGuild = [&](const Player& player) {
        const std::string name = fmt::format("Vigil{}", ++guilds);
        ASSERT_EQ(guildPost("guild_make", player.form() + "&guild_name=" + name + kGuildRecord), "possible_name");
    };
    const Family families[] = {
        {"the check-in board's next day", 1,
         [&](const Player& player) {
             ASSERT_EQ(post("attendance_reward.php", player.form() + boardDay(1) + kKey), "attendance_reward_complete");
         },
         [&](const Player& player) {
             const int next = static_cast<int>(giftsOf(player).size()) + 1;
             return post("attendance_reward.php", player.form() + boardDay(next) + kKey) ==
                    "attendance_reward_complete";
         }},
        {"the daily gifts after the board", 1,
         [&](const Player& player) {
             for (std::size_t day = 0; day < kCatalog.boardGifts.size(); ++day) {
                 now += kDay;
                 post("post_count_check", player.form());
             }
         },
         [&](const Player& player) {
             return post("attendance_daily.php", player.form() + kDailyTexts + kKey) == "attendance_daily_complete";
         }},
        {"the members' daily gifts", 1,
         [&](const Player& player) {
             post("user_data_save.php", player.form() + R"(&user_data={"is_membership":true})");
         },
         [&](const Player& player) {
             // The list itself brings the day's gifts.
             const auto waiting = [&] {
                 return server::Database(databaseFile)
                     .number(
                         "SELECT count(*) FROM mail WHERE box = 1 AND account = "
                         "(SELECT id FROM account WHERE name = ?)",
                         player.name);
             };
             const auto before = waiting();
             post("membership_get_list.php", player.form());
             return waiting() > before;
         }},
        {"a guild's check-in", 1, foundGuild,
         [&](const Player& player) {
             return guildPost("guild_attendance", ownGuild(player)) == "guild_attendance_complate";
         }},
        {"a guild's boss entries", server::guild_rules::kBossEntriesADay, foundGuild,
         [&](const Player& player) {
             return guildPost("guild_boss_enter", ownGuild(player)) == "guild_boss_enter_complate";
         }},
        {"a raid's starts", raids.dailyStarts, nullptr,
         [&](const Player& player) {
             return postForJson("get_raid_monster_info.php", player.form() + "&raid_mon_type=1").isMember("mon_id");
         }},
        {"a tower's results", raids.towerDailyResults, nullptr,
         [&](const Player& player) {
             const std::string result = std::string("&result_key=") + online_settings::kTowerResultKey;
             return post("tower_battle_result.php", player.form() + result + "&tower_type=1&damage=900") ==
                    "tower_battle_result_complete";
         }},
        {"the endless ladder's entries", ladders.dailyStarts[1],
         [&](const Player& player) { post("get_pvp_infinity_user_info.php", player.form() + "&pvp_user_name="); },
         [&](const Player& player) {
             return post("pvp_infinity_battle_start.php", player.form() + kLadderBody) == "pvp_infinity_battle_start";
         }},
        {"the mirror's entries", ladders.dailyStarts[2], nullptr,
         [&](const Player& player) {
             return post("pvp_mirror_battle_start.php", player.form() + kLadderBody) == "pvp_mirror_battle_start";
         }},
        {"the duel's tickets, held and refilled", 2 * ladders.duelTickets,
         [&](const Player& player) { post("get_pvp_user_info.php", player.form() + "&pvp_user_name="); },
         [&](const Player& player) { return post("pvp_battle_start.php", player.form()) == "pvp_battle_start"; }},
    };
    const struct {
        const char* name;
        std::vector<std::int64_t> clocks;
    } orders[] = {
        {"the day first", {0, -2 * kDay, 0, -2 * kDay, 0, -2 * kDay, 0}},
        {"first behind, after a sign of life today", {-2 * kDay, 0, -2 * kDay, 0, -2 * kDay, 0}},
    };
    for (const Family& family : families) {
        for (const auto& order : orders) {
            SCOPED_TRACE(fmt::format("{}, {}", family.name, order.name));
            now = kToday - 40 * kDay;
            const Player player = playerAt(60);
            if (family.prepare) family.prepare(player);
            now = kToday;
            post("user_data_update.php", player.form() + "&user_level=60&user_exp=1");

            int granted = 0;
            std::vector<int> byClock;
            for (const std::int64_t clock : order.clocks) {
                now = kToday + clock;
                byClock.push_back(spend(family, player));
                granted += byClock.back();
            }
            EXPECT_EQ(granted, family.perDay) << "granted at each clock: " << testing::PrintToString(byClock);

            now = kToday + kDay;
            EXPECT_EQ(spend(family, player), family.perDay) << "the next day";
        }
    }
}

}  // namespace
