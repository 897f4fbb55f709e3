// The server beside the game takes its clock from the player's machine. A clock set two days back and then forward to
// the same time again, back and forth, grants nothing that the day has granted already: under the clock set back,
// every day and stamp reads as it did at the latest time that the server has seen of the player.
//
// A server whose clock ran a month ahead for a while and was then put right, as a machine that boots with a wrong clock
// and is corrected by time sync: a player seen while it was ahead keeps that time as his own, by which his days and
// caps count; what players share runs at the server's clock, and is for everyone else as if his clock had never run
// ahead.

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

    /// The fields that name the player's guild, as the game sends them.
    std::string guildOf(const Player& player) {
        const Json::Value guild = server::parseJson(guildPost("guild_info", player.form() + "&"));
        return "&guild_name=" + guild["guild_name"].asString() + "&guild_id=" + guild["guild_id"].asString();
    }
    /// The player's request about his own guild, as the game sends it.
    std::string ownGuild(const Player& player) { return player.form() + guildOf(player); }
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

class ClockAheadTest : public ClockSetBackTest {
protected:
    static constexpr std::int64_t kAhead = 30 * kDay;

    /// The same server on a database of its own.
    void startAfresh() {
        server.reset();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        start();
    }

    std::string named(const std::string& id) { return fmt::format("&{}={}", online_settings::kRequestIdField, id); }

    std::string rows(const char* sql, const Player& player) {
        server::Database database(databaseFile);
        auto row = database.query(sql, player.name);
        std::string text;
        while (row.executeStep()) {
            for (int column = 0; column < row.getColumnCount(); ++column)
                text += row.getColumn(column).getString() + " ";
            text += "| ";
        }
        return text;
    }

    /// The player's entries on today's board of that script, as he reads it.
    std::string ownOnBoard(const char* script, const char* list, const std::string& kind, const Player& player) {
        std::string entries;
        const Json::Value board = postForJson(script, player.form() + kind);
        for (const Json::Value& entry : board[list]) {
            if (entry["user_name"] == player.name) entries += fmt::format("{} ", entry["damage"].asDouble());
        }
        return entries;
    }

    void winOnTheLadder(const Player& player) {
        post("get_pvp_infinity_user_info.php", player.form() + "&pvp_user_name=");
        ASSERT_EQ(post("pvp_infinity_battle_start.php", player.form() + kLadderBody), "pvp_infinity_battle_start");
        ASSERT_EQ(
            post("pvp_infinity_battle_result.php", player.form() + "&result_key=" + online_settings::kPvpResultKey),
            "pvp_infinity_battle_result_complete");
    }

    Player ahead, other;
};

/// Each family that players share, played by the other player the day before and today, and by the one ahead today:
/// what the other has of it reads the same whether or not the one ahead was seen a month on.
TEST_F(ClockAheadTest, APlayerSeenWhileTheClockRanAheadMovesNothingThatOthersShare) {
    const struct {
        const char* name;
        /// The day before.
        std::function<void()> before;
        /// Today: the other's part, then that of the one who was ahead.
        std::function<void()> today;
        std::function<std::string()> othersRows;
    } families[] = {
        {"a raid board", nullptr,
         [&] {
             const Json::Value boss = postForJson("get_raid_monster_info.php", other.form() + "&raid_mon_type=1");
             ASSERT_EQ(post("raid_battle_result.php",
                            other.form() + "&result_key=" + online_settings::kRaidResultKey +
                                "&raid_type=1&damage=7777&raid_mon_id=" + boss["mon_id"].asString()),
                       "raid_battle_result_complete");
             ASSERT_EQ(ownOnBoard("rank_list_raid.php", "raid_rank", "&raid_mon_type=1", other), "7777 ");
             postForJson("rank_list_raid.php", ahead.form() + "&raid_mon_type=1");
             // His start meets the day's boss, and his result counts on the day's board beside the other's.
             const Json::Value his = postForJson("get_raid_monster_info.php", ahead.form() + "&raid_mon_type=1");
             EXPECT_EQ(his["mon_id"].asInt64(), boss["mon_id"].asInt64());
             EXPECT_EQ(his["attack_type"].asInt(), boss["attack_type"].asInt());
         },
         [&] {
             return ownOnBoard("rank_list_raid.php", "raid_rank", "&raid_mon_type=1", other) +
                    rows(
                        "SELECT day, damage FROM board_entry JOIN rival ON rival.id = board_entry.rival "
                        "JOIN account ON account.id = rival.account WHERE account.name = ?",
                        other);
         }},
        {"a tower board", nullptr,
         [&] {
             const std::string result = std::string("&result_key=") + online_settings::kTowerResultKey;
             ASSERT_EQ(post("tower_battle_result.php", other.form() + result + "&tower_type=1&damage=900"),
                       "tower_battle_result_complete");
             postForJson("rank_list_tower.php", ahead.form() + "&tower_type=1");
             post("tower_battle_result.php", ahead.form() + result + "&tower_type=1&damage=800");
         },
         [&] {
             return ownOnBoard("rank_list_tower.php", "tower_rank", "&tower_type=1", other) +
                    std::to_string(
                        postForJson("rank_list_tower.php", other.form() + "&tower_type=1")["tower_rank"].size());
         }},
        {"the ladders' season",
         [&] {
             for (int win = 0; win < 4; ++win) winOnTheLadder(other);
         },
         [&] {
             post("my_pvp_infinity_ranking_info.php", ahead.form());
             post("get_pvp_infinity_user_info.php", ahead.form() + "&pvp_user_name=");
         },
         [&] {
             const Json::Value standing = postForJson("my_pvp_infinity_ranking_info.php", other.form());
             return fmt::format("{} points, {} wins, {} mails, season ", standing["rank_point"].asInt(),
                                standing["win"].asInt(), giftsOf(other).size()) +
                    std::to_string(server::Database(databaseFile).number("SELECT number FROM season"));
         }},
        {"a held former name",
         [&] {
             ASSERT_EQ(post("user_name_change.php", other.form() + "&change_name=Renamed7" + named("1735500000-1")),
                       "possible_name");
             const std::string former = other.name;
             other.name = "Renamed7";
             post("user_data_update.php", other.form() + "&user_level=60&user_exp=1");
             other.name = former;
         },
         [&] {
             EXPECT_EQ(post("user_name_change.php", ahead.form() + "&change_name=" + other.name), "useing_name");
             EXPECT_EQ(post("user_name_check.php", "user_name=" + other.name), "useing_name");
         },
         [&] {
             // The game that has not heard of the rename is still his.
             return post("user_data_update.php", other.form() + "&user_level=60&user_exp=1") + " " +
                    rows("SELECT name, renamed_heard FROM account WHERE name = ? OR former_name = ?1", other);
         }},
        {"kept answers",
         [&] {
             now -= 20 * kDay;
             ASSERT_EQ(post("offline_time_check.php", other.form() + named("1735500000-1")), "0");
             now += 20 * kDay;
         },
         [&] {
             for (int request = 1; request <= 10; ++request) {
                 post("offline_time_check.php", ahead.form() + named(fmt::format("1735600000-{}", request)));
             }
         },
         [&] {
             return rows(
                 "SELECT request, at FROM answered_request JOIN account ON account.id = "
                 "answered_request.account WHERE account.name = ?",
                 other);
         }},
        {"a guild's stamps",
         [&] {
             ASSERT_EQ(guildPost("guild_make", other.form() + "&guild_name=Hearth" + kGuildRecord), "possible_name");
         },
         [&] {
             ASSERT_EQ(guildPost("guild_search_join", ahead.form() + "&guild_name=Hearth" + kGuildRecord),
                       "guild_search_join_complate");
             const Json::Value applicant =
                 postForJson("guild/guild_join_confirm_list.php", ownGuild(other))["guild_join_confirm_list"][0];
             EXPECT_EQ(applicant["join_time"], "2024-01-03 12:00") << "never in the future";
             ASSERT_EQ(guildPost("guild_join_ok", "master_name=" + other.name + "&master_uuid=" + other.uuid +
                                                      "&user_name=" + ahead.name + "&user_uuid=" +
                                                      applicant["user_uuid"].asString() + guildOf(other)),
                       "guild_join_ok_complate");
             ASSERT_EQ(guildPost("guild_attendance", ownGuild(ahead)), "guild_attendance_complate");
             ASSERT_EQ(guildPost("guild_attendance", ownGuild(other)), "guild_attendance_complate");
         },
         [&] {
             // A while later: each member shows when he was last seen, not the time at which the other looks.
             now += 3 * 3600;
             std::string shown;
             const Json::Value members = postForJson("guild/guild_member_list.php", ownGuild(other));
             for (const Json::Value& member : members["guild_member_list"]) {
                 shown +=
                     fmt::format("{} seen {}, checked in {} | ", member["is_master"].asInt(),
                                 member["latest_connect_time"].asString(), member["guild_attendance_time"].asString());
             }
             const Json::Value guilds = postForJson("guild/guild_recommend_list.php", playerAt(60).form());
             for (const Json::Value& guild : guilds["guild_recommend_list"]) {
                 if (guild["guild_name"] == "Hearth") shown += guild["last_connect_time"].asString();
             }
             return shown;
         }},
    };
    for (const auto& family : families) {
        std::string withoutHim;
        for (const bool wasAhead : {false, true}) {
            SCOPED_TRACE(fmt::format("{}, {}", family.name, wasAhead ? "one player seen ahead" : "no clock ahead"));
            startAfresh();
            now = kToday - 21 * kDay;
            ahead = playerAt(60);
            other = playerAt(60);
            now = kToday - kDay;
            if (family.before) family.before();
            if (wasAhead) {
                now = kToday + kAhead;
                post("user_data_update.php", ahead.form() + "&user_level=60&user_exp=1");
            }
            now = kToday;
            family.today();
            const std::string rows = family.othersRows();
            if (!wasAhead) {
                withoutHim = rows;
            } else {
                EXPECT_EQ(rows, withoutHim);
            }
        }
    }
}

/// The one seen ahead keeps his own day, the later one: what he spent of it stays spent until the server's clock has
/// passed it, and is told so in the game's words, where the game, on the server's day, thinks it has entries left.
TEST_F(ClockAheadTest, AnAllowanceSpentOnThePlayersLaterDayIsToldSpent) {
    now = kToday - kDay;
    ahead = playerAt(60);
    now = kToday + kAhead;
    ASSERT_EQ(guildPost("guild_make", ahead.form() + "&guild_name=Vanguard" + kGuildRecord), "possible_name");
    for (int entry = 0; entry < server::guild_rules::kBossEntriesADay; ++entry) {
        ASSERT_EQ(guildPost("guild_boss_enter", ownGuild(ahead)), "guild_boss_enter_complate");
    }
    now = kToday;
    EXPECT_EQ(guildPost("guild_boss_enter", ownGuild(ahead)), "no_entries_left");
    EXPECT_EQ(guildPost("guild_boss_enter", ownGuild(ahead) + named("1735500000-7")), "no_entries_left")
        << "a refusal keeps nothing under its name";
    const Player forged{ahead.name, std::string(32, 'f')};
    EXPECT_EQ(guildPost("guild_boss_enter", forged.form() + "&guild_name=Vanguard&guild_id=X"), "no_user_data");
    EXPECT_EQ(guildPost("guild_boss_enter", ahead.form() + "&guild_name=Vanguard&guild_id=NOSUCH"), "no_guild_data");
    // Once the server's clock passes his day, his next day brings the day's entries.
    now = kToday + kAhead + kDay;
    EXPECT_EQ(guildPost("guild_boss_enter", ownGuild(ahead)), "guild_boss_enter_complate");
}

/// The server's own clock set back across a season's turn and forward again, two players on it: the season turns once
/// and is never lowered, a board keeps a player's entry once, and a raid start meets the boss of the day that the
/// clock reads, whoever starts it.
TEST_F(ClockAheadTest, UnderTheServersClockSetBackNothingSharedPaysTwice) {
    const std::int64_t monday = kLastNoonOf2023 + kDay, saturday = monday - 2 * kDay;
    now = kLastNoonOf2023;
    ahead = playerAt(60);
    other = playerAt(60);
    winOnTheLadder(other);
    const auto season = [&] { return server::Database(databaseFile).number("SELECT number FROM season"); };
    const std::int64_t first = season();
    const std::string tower = std::string("&result_key=") + online_settings::kTowerResultKey + "&tower_type=1&damage=";
    const auto raidBoss = [&](const Player& player) {
        return postForJson("get_raid_monster_info.php", player.form() + "&raid_mon_type=1")["mon_id"].asInt64();
    };

    now = monday;
    post("my_pvp_infinity_ranking_info.php", other.form());
    ASSERT_EQ(season(), first + 1);
    const std::size_t rewarded = giftsOf(other).size();
    ASSERT_GT(rewarded, 0u);
    ASSERT_EQ(post("tower_battle_result.php", other.form() + tower + "900"), "tower_battle_result_complete");
    const std::int64_t mondaysBoss = raidBoss(other);

    now = saturday;
    const std::int64_t saturdaysBoss = raidBoss(ahead);
    EXPECT_EQ(saturdaysBoss, raidBoss(playerAt(60))) << "the day's boss, whoever starts";
    EXPECT_NE(saturdaysBoss, mondaysBoss);
    post("my_pvp_infinity_ranking_info.php", ahead.form());
    postForJson("rank_list_tower.php", ahead.form() + "&tower_type=1");
    EXPECT_EQ(season(), first + 1) << "never lowered";

    now = monday;
    post("my_pvp_infinity_ranking_info.php", other.form());
    EXPECT_EQ(season(), first + 1);
    EXPECT_EQ(giftsOf(other).size(), rewarded) << "the turn's rewards once";
    EXPECT_EQ(ownOnBoard("rank_list_tower.php", "tower_rank", "&tower_type=1", other), "900 ");
    EXPECT_EQ(raidBoss(ahead), mondaysBoss);
}

}  // namespace
