// A battle's start or result, a guild boss entry, a check-in or a claim that the server counted, sent again by a game
// that never heard the answer.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <functional>
#include <string_view>

#include "reward_forms.h"
#include "server/accounts.h"
#include "server/answered_once.h"
#include "server/database.h"
#include "server/guild_rules.h"
#include "server_fixture.h"

namespace {

const std::string kPvpKey = std::string("&result_key=") + online_settings::kPvpResultKey;
const std::string kLadder = "&user_level=30&attack_power=5000&attack_power_max=6000";
const std::string kGuildRecord =
    "&user_level=60&user_attack_power_now=1000&user_attack_power_max=1200&costume_type=1&costume_num=3";

/// The schema's steps from the referral rewards' names on, taken back, as every older server's database below needs
/// after its own steps.
const std::string kUndoneSinceReferralNames =
    "; ALTER TABLE referral DROP COLUMN rewarded_as; ALTER TABLE referral DROP COLUMN last_reward"
    "; ALTER TABLE account DROP COLUMN away_taken_as; ALTER TABLE account DROP COLUMN away_taken"
    "; ALTER TABLE guild DROP COLUMN founded_as; ALTER TABLE guild DROP COLUMN founder"
    "; DROP INDEX account_by_former_name; ALTER TABLE account DROP COLUMN former_name"
    "; ALTER TABLE account DROP COLUMN renamed_as; ALTER TABLE account DROP COLUMN renamed_heard"
    "; DROP TRIGGER guild_member_counted; DROP TRIGGER guild_member_uncounted; DROP TRIGGER guild_member_moved"
    "; DROP INDEX guild_for_newcomers; ALTER TABLE guild DROP COLUMN members"
    "; CREATE INDEX guild_for_newcomers ON guild (join_open, join_free DESC, exp DESC, id)"
    "; DROP TABLE tower_entry; DROP VIEW guild_player; ALTER TABLE account DROP COLUMN connected";

std::string named(const std::string& id) {
    return fmt::format("&{}={}", online_settings::kRequestIdField, id);
}

class ResentTest : public ServerTest {
protected:
    /// One request that the server counts once.
    struct Counted {
        std::string script;
        /// Everything but the sender.
        std::string body;
        /// What counting it changes, as the player's scripts show it.
        std::function<std::string()> count;
    };

    std::string standing(const Player& player, const char* script) {
        return postForJson(script, player.form()).toStyledString();
    }

    /// The player's opponents in the duels and on the ladders, which a start needs.
    void findOpponents(const Player& player) {
        post("get_pvp_user_info.php", player.form() + "&pvp_user_name=");
        post("get_pvp_infinity_user_info.php", player.form() + "&pvp_user_name=");
    }

    Counted duelWin(const Player& player, const char* start, const char* result, const char* standings) {
        findOpponents(player);
        EXPECT_NE(post(start, player.form() + kLadder), "HTTP 400");
        return {result, kPvpKey, [=, this] { return standing(player, standings); }};
    }

    Counted raidDamage(const Player& player) {
        const Json::Value boss = postForJson("get_raid_monster_info.php", player.form() + "&raid_mon_type=2")["mon_id"];
        return {"raid_battle_result.php",
                fmt::format("&result_key={}&raid_type=2&raid_mon_id={}&damage=90000", online_settings::kRaidResultKey,
                            boss.asInt()),
                [=, this] { return post("rank_list_raid.php", player.form() + "&raid_mon_type=2"); }};
    }

    /// The day's last tower result.
    Counted towerDamage(const Player& player) {
        const std::string body = fmt::format("&result_key={}&tower_type=1&damage=", online_settings::kTowerResultKey);
        for (const char* earlier : {"100", "200"}) post("tower_battle_result.php", player.form() + body + earlier);
        // The board holds the best damage, and counts the results that went into it.
        return {"tower_battle_result.php", body + "300", [=, this] {
                    return std::to_string(
                        server::Database(databaseFile)
                            .number("SELECT sum(results) FROM board_entry JOIN rival ON rival.id = board_entry.rival "
                                    "JOIN account ON account.id = rival.account WHERE account.name = ?",
                                    player.name));
                }};
    }

    /// The player founds a guild of his own, of which he is the only member.
    std::string ownGuild(const Player& player, const std::string& name) {
        EXPECT_EQ(post("guild/guild_make.php", player.form() + "&guild_name=" + name + kGuildRecord), "possible_name");
        const Json::Value guild = postForJson("guild/guild_info.php", player.form() + "&");
        return "&guild_name=" + name + "&guild_id=" + guild["guild_id"].asString();
    }

    /// The founding of a guild; what counting it changes is the guilds that stand and the player's own.
    Counted founding(const Player& player) {
        return {"guild/guild_make.php", "&guild_name=Beacons" + kGuildRecord, [=, this] {
                    return std::to_string(server::Database(databaseFile).number("SELECT count(*) FROM guild")) + " " +
                           post("guild/guild_info.php", player.form() + "&");
                }};
    }

    /// A rename; what counting it changes is the account's name, which the player's identifier finds.
    Counted rename(const Player& player, const std::string& name = "Rowan7") {
        return {"user_name_change.php", "&change_name=" + name, [=, this] {
                    server::Database database(databaseFile);
                    auto row = database.query("SELECT name FROM account WHERE uuid = ?", player.uuid);
                    return row.executeStep() ? row.getColumn(0).getString() : "";
                }};
    }

    std::function<std::string()> guildExp(const Player& player) {
        return [=, this] { return postForJson("guild/guild_info.php", player.form() + "&")["guild_exp"].asString(); };
    }

    Counted checkIn(const Player& player) {
        return {"guild/guild_attendance.php", ownGuild(player, "Lanterns"), guildExp(player)};
    }

    /// The day's last guild boss entry; what counting it changes is the day's entries.
    Counted bossEntry(const Player& player) {
        const std::string guild = ownGuild(player, "Lampwick");
        for (int entry = 1; entry < server::guild_rules::kBossEntriesADay; ++entry) {
            EXPECT_EQ(post("guild/guild_boss_enter.php", player.form() + guild), "guild_boss_enter_complate");
        }
        return {"guild/guild_boss_enter.php", guild, [=, this] {
                    return std::to_string(server::Database(databaseFile)
                                              .number("SELECT entered FROM guild_boss_entry JOIN rival ON rival.id = "
                                                      "guild_boss_entry.rival JOIN account ON account.id = "
                                                      "rival.account WHERE account.name = ?",
                                                      player.name));
                }};
    }

    Counted bossClear(const Player& player, const std::string& guildName = "Lamplight") {
        const std::string guild = ownGuild(player, guildName);
        EXPECT_EQ(post("guild/guild_boss_enter.php", player.form() + guild), "guild_boss_enter_complate");
        return {"guild/guild_boss_clear.php", guild + "&boss_difficulty=7", guildExp(player)};
    }

    Counted mailClaim(const Player& player, int box, const char* claim, int amount = 500) {
        server::Database(databaseFile)
            .change(
                "INSERT INTO mail (account, box, title, description, gift_type, gift_value) "
                "SELECT id, ?, 'Prize', 'Gold', 1, ? FROM account WHERE name = ?",
                box, amount, player.name);
        const auto list = [=, this] {
            return std::to_string(
                server::Database(databaseFile).number("SELECT count(*) FROM mail WHERE paid = 0 AND box = ?", box));
        };
        const auto listNo = server::Database(databaseFile).number("SELECT max(list_no) FROM mail WHERE box = ?", box);
        return {claim, fmt::format("&list_no={}", listNo), list};
    }

    /// A month passes, and named requests of the day take the old answers away, a few at each, the player's among them.
    void letTheKeptAnswersGo(const Player& player) {
        now += 31 * kDay;
        const auto old = [&] {
            return server::Database(databaseFile)
                .number("SELECT count(*) FROM answered_request WHERE at < ?", now - 30 * kDay);
        };
        for (int request = 1; request <= 100 && old() > 0; ++request) {
            post("post_get_reward.php", player.form() + "&list_no=0" + named(fmt::format("1735600000-{}", request)));
        }
        ASSERT_FALSE(keepsAnswerTo(player, "1735500000-1"));
    }

    /// More named requests than the player's answers kept take the oldest away within the day.
    void crowdOutTheKeptAnswers(const Player& player) {
        for (int request = 0; request < server::AnswersKept{}.most; ++request) {
            post("post_get_reward.php", player.form() + "&list_no=0" + named(fmt::format("crowd-{}", request)));
        }
        ASSERT_FALSE(keepsAnswerTo(player, "1735500000-1"));
    }

    static std::int64_t idOf(server::Database& database, const Player& player) {
        return database.number("SELECT id FROM account WHERE name = ?", player.name);
    }

    /// The names that `query` selects, in its order.
    static std::vector<std::string> namesIn(server::Database& database, const char* query) {
        std::vector<std::string> names;
        auto rows = database.query(query);
        while (rows.executeStep()) names.push_back(rows.getColumn(0).getString());
        return names;
    }

    bool keepsAnswerTo(const Player& player, const char* name) {
        return server::Database(databaseFile)
                   .number(
                       "SELECT count(*) FROM answered_request JOIN account ON account.id = "
                       "answered_request.account WHERE request = ? AND account.name = ?",
                       name, player.name) > 0;
    }

    /// The columns of the player's row of a start's table, where `which` picks it.
    std::string rowOf(const Player& player, const char* table, const char* columns, const char* which) {
        server::Database database(databaseFile);
        auto row = database.query(fmt::format("SELECT {1} FROM {0} JOIN rival ON rival.id = {0}.rival JOIN account ON "
                                              "account.id = rival.account WHERE account.name = ? AND {2}",
                                              table, columns, which)
                                      .c_str(),
                                  player.name);
        if (!row.executeStep()) return "none";
        std::string values;
        for (int column = 0; column < row.getColumnCount(); ++column) values += row.getColumn(column).getString() + " ";
        return values;
    }

    /// A battle's start or a guild boss entry, as a player makes it.
    struct Start {
        std::string body;
        /// What admitting it counted.
        std::function<std::string()> count;
        /// The result of the battle fought on its go-ahead.
        std::function<std::string(const std::string& goAhead)> result;
    };
    struct StartCase {
        const char* script;
        std::function<Start(const Player&)> make;
        const char* taken;
        /// The start is a duel's, which a season's turn closes.
        bool closedBySeason;
    };

    /// The four starts and the guild boss entry.
    std::vector<StartCase> battleStarts() {
        const auto duel = [this](const char* result, int ladder, const char* standings, std::string body) {
            return [=, this](const Player& p) {
                findOpponents(p);
                const std::string which = fmt::format("ladder = {}", ladder);
                return Start{body,
                             [=, this] {
                                 const Json::Value own = postForJson(standings, p.form());
                                 return rowOf(p, "duel", "starts_today, start_day, settled", which.c_str()) +
                                        rowOf(p, "duel_start", "count(*)", which.c_str()) +
                                        fmt::format("{} points, {} wins, {} losses", own["rank_point"].asInt(),
                                                    own["win"].asInt(), own["lose"].asInt());
                             },
                             [=, this](const std::string&) { return post(result, p.form() + kPvpKey); }};
            };
        };
        return {
            {"pvp_battle_start.php", duel("pvp_battle_result.php", 0, "my_pvp_ranking_info.php", ""),
             "pvp_battle_result_complete", true},
            {"pvp_infinity_battle_start.php",
             duel("pvp_infinity_battle_result.php", 1, "my_pvp_infinity_ranking_info.php", kLadder),
             "pvp_infinity_battle_result_complete", true},
            {"pvp_mirror_battle_start.php",
             duel("pvp_mirror_battle_result.php", 2, "my_pvp_mirror_ranking_info.php", kLadder),
             "pvp_mirror_battle_result_complete", true},
            {"get_raid_monster_info.php",
             [this](const Player& p) {
                 return Start{
                     "&raid_mon_type=2",
                     [=, this] { return rowOf(p, "raid_start", "boss, day, starts_today, settled", "raid = 2"); },
                     [=, this](const std::string& goAhead) {
                         return post("raid_battle_result.php",
                                     p.form() + fmt::format("&result_key={}&raid_type=2&raid_mon_id={}&damage=90000",
                                                            online_settings::kRaidResultKey,
                                                            server::parseJson(goAhead)["mon_id"].asInt()));
                     }};
             },
             "raid_battle_result_complete", false},
            {"guild/guild_boss_enter.php",
             [this, guilds = 0](const Player& p) mutable {
                 const std::string guild = ownGuild(p, fmt::format("Tallow{}", ++guilds));
                 return Start{guild,
                              [=, this] { return rowOf(p, "guild_boss_entry", "guild, day, entered, unsettled", "1"); },
                              [=, this](const std::string&) {
                                  return post("guild/guild_boss_clear.php", p.form() + guild + "&boss_difficulty=7");
                              }};
             },
             "guild_boss_clear_complate", false},
        };
    }

    /// A friend's referral code, which a new player of its own has; what counting it changes is the entrant's claims on
    /// record, beside which the code's owner counts one more friend.
    Counted friendsCode(const Player& player) {
        const Player owner = newPlayer();
        const Json::Value code = postForJson("recommend_count_update.php", owner.form())["my_recommend_code"];
        return reward(player, "recommend_code_input.php", "&recommend_code=" + code.asString());
    }

    /// A reward that the server mails, once the player has been seen on `days` days; what counting it changes is his
    /// claims on record.
    Counted reward(const Player& player, const char* script, std::string body, int days = 1) {
        server::Database(databaseFile).change("UPDATE account SET days_seen = ? WHERE name = ?", days, player.name);
        return {script, std::move(body), [=, this] {
                    return std::to_string(server::Database(databaseFile)
                                              .number("SELECT count(*) FROM claim JOIN account ON account.id = "
                                                      "claim.account WHERE account.name = ?",
                                                      player.name));
                }};
    }
};

TEST_F(ResentTest, WhatTheServerCountedIsAnsweredAgainAsCountedUnderItsNameAndNeverCountedTwice) {
    const struct {
        const char* name;
        std::function<Counted(const Player&)> make;
        /// The answer that counts it, and the one to the same request under another name, or none.
        const char* counted;
        const char* again;
    } cases[] = {
        {"duel",
         [this](const Player& p) {
             return duelWin(p, "pvp_battle_start.php", "pvp_battle_result.php", "my_pvp_ranking_info.php");
         },
         "pvp_battle_result_complete", "no_battle_to_settle"},
        {"ladder duel",
         [this](const Player& p) {
             return duelWin(p, "pvp_infinity_battle_start.php", "pvp_infinity_battle_result.php",
                            "my_pvp_infinity_ranking_info.php");
         },
         "pvp_infinity_battle_result_complete", "no_battle_to_settle"},
        {"mirror",
         [this](const Player& p) {
             return duelWin(p, "pvp_mirror_battle_start.php", "pvp_mirror_battle_result.php",
                            "my_pvp_mirror_ranking_info.php");
         },
         "pvp_mirror_battle_result_complete", "no_battle_to_settle"},
        {"raid", [this](const Player& p) { return raidDamage(p); }, "raid_battle_result_complete",
         "no_battle_to_settle"},
        {"tower", [this](const Player& p) { return towerDamage(p); }, "tower_battle_result_complete",
         "no_entries_left"},
        {"guild founding", [this](const Player& p) { return founding(p); }, "possible_name", "joined_guild"},
        // Under the name that the game still holds, which has become the player's own new name.
        {"rename", [this](const Player& p) { return rename(p); }, "possible_name", "useing_name"},
        {"guild check-in", [this](const Player& p) { return checkIn(p); }, "guild_attendance_complate",
         "aleady_guild_attendanced"},
        {"guild boss entry", [this](const Player& p) { return bossEntry(p); }, "guild_boss_enter_complate",
         "no_entries_left"},
        {"guild boss clear", [this](const Player& p) { return bossClear(p); }, "guild_boss_clear_complate",
         "no_guild_member"},
        {"gift claim", [this](const Player& p) { return mailClaim(p, 0, "post_get_reward.php"); }, "500",
         "already_paid"},
        {"members' gift claim", [this](const Player& p) { return mailClaim(p, 1, "membership_get_reward.php"); }, "500",
         "already_paid"},
        {"check-in board", [this](const Player& p) { return reward(p, "attendance_reward.php", boardDay(1) + kKey); },
         "attendance_reward_complete", "aleady reward"},
        {"daily gifts",
         [this](const Player& p) {
             const int boardDone = static_cast<int>(kCatalog.boardGifts.size()) + 1;
             return reward(p, "attendance_daily.php", kDailyTexts + kKey, boardDone);
         },
         "attendance_daily_complete", "aleady reward"},
        {"level's gifts",
         [this](const Player& p) {
             post("user_data_update.php", p.form() + "&user_level=30&user_exp=1");
             return reward(p, "level_achievement_reward.php", kLevelTexts + kKey);
         },
         "attendance_daily_complete", "not_yet_earned"},
        {"thanks tier",
         [this](const Player& p) {
             post("user_data_save.php", p.form() + R"(&user_data={"purchase_count":10000})");
             return reward(p, "thanks_point_reward.php", "&reward_type=1" + kThanksTexts);
         },
         "thanks_point_reward_complete", "aleady reward"},
        {"coupon", [this](const Player& p) { return reward(p, "get_coupon_result.php", "&coupon_code=WELCOME"); },
         "success_get_coupon", "already_use_coupon"},
        {"friend's referral code", [this](const Player& p) { return friendsCode(p); }, "recommend_code_input_success",
         "recommend_code_fail_used"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Player player = playerAt(120), impostor = playerAt(120);
        const Counted request = c.make(player);
        const std::string before = request.count();
        const std::string sent = player.form() + request.body;
        ASSERT_EQ(post(request.script, sent + named("1735500000-1")), c.counted);
        const std::string counted = request.count();
        EXPECT_NE(counted, before);

        // The answer was lost on the way, and the game sends the request again under its name.
        EXPECT_EQ(post(request.script, sent + named("1735500000-1")), c.counted);
        EXPECT_EQ(request.count(), counted);
        // Under another name, or none, it is a request of its own.
        EXPECT_EQ(post(request.script, sent + named("1735500000-2")), c.again);
        EXPECT_EQ(post(request.script, sent), c.again);
        // Nobody else hears the answer by its name, nor changes it with a name of no shape.
        const Player forged{player.name, impostor.uuid};
        EXPECT_THAT(post(request.script, forged.form() + request.body + named("1735500000-1")),
                    testing::Not(c.counted));
        for (const std::string& garbage :
             {std::string(), std::string(41, '7'), std::string("1'--"), std::string("a b")}) {
            EXPECT_EQ(post(request.script, sent + named(garbage)), "HTTP 400") << garbage;
        }
        EXPECT_EQ(request.count(), counted);
        // A name is the sender's own: another player's request under it counts for him.
        EXPECT_NE(post(request.script, impostor.form() + request.body + named("1735500000-1")), "HTTP 400");
        EXPECT_EQ(request.count(), counted);
        now += kDay;
    }
}

/// The answer kept for a check-in or a reward's claim goes after a month, or after 500 later named requests; the row
/// that counting it made is kept longer, and knows the name that made it: the game that never heard the answer is
/// answered as the first time, and nothing is counted again, where it was told that it was done, or paid anew.
TEST_F(ResentTest, AClaimSentAgainAfterItsKeptAnswerHasGoneIsAnsweredAsTheFirstTime) {
    const struct {
        const char* name;
        std::function<Counted(const Player&)> make;
        const char* counted;
    } cases[] = {
        {"guild founding", [this](const Player& p) { return founding(p); }, "possible_name"},
        {"rename", [this](const Player& p) { return rename(p); }, "possible_name"},
        {"guild check-in", [this](const Player& p) { return checkIn(p); }, "guild_attendance_complate"},
        {"check-in board", [this](const Player& p) { return reward(p, "attendance_reward.php", boardDay(1) + kKey); },
         "attendance_reward_complete"},
        {"daily gifts",
         [this](const Player& p) {
             const int boardDone = static_cast<int>(kCatalog.boardGifts.size()) + 1;
             return reward(p, "attendance_daily.php", kDailyTexts + kKey, boardDone);
         },
         "attendance_daily_complete"},
        {"level's gifts",
         [this](const Player& p) {
             post("user_data_update.php", p.form() + "&user_level=30&user_exp=1");
             return reward(p, "level_achievement_reward.php", kLevelTexts + kKey);
         },
         "attendance_daily_complete"},
        {"thanks tier",
         [this](const Player& p) {
             post("user_data_save.php", p.form() + R"(&user_data={"purchase_count":10000})");
             return reward(p, "thanks_point_reward.php", "&reward_type=1" + kThanksTexts);
         },
         "thanks_point_reward_complete"},
        {"coupon", [this](const Player& p) { return reward(p, "get_coupon_result.php", "&coupon_code=WELCOME"); },
         "success_get_coupon"},
        {"friend's referral code", [this](const Player& p) { return friendsCode(p); }, "recommend_code_input_success"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Player player = playerAt(120), impostor = playerAt(120);
        const Counted request = c.make(player);
        const std::string sent = player.form() + request.body;
        ASSERT_EQ(post(request.script, sent + named("1735500000-1")), c.counted);
        const std::string counted = request.count();

        ASSERT_NO_FATAL_FAILURE(letTheKeptAnswersGo(player));
        const Player forged{player.name, impostor.uuid};
        EXPECT_THAT(post(request.script, forged.form() + request.body + named("1735500000-1")),
                    testing::Not(c.counted));
        for (const std::string& garbage : {std::string(41, '7'), std::string("1735500000-1' OR '1'='1")}) {
            EXPECT_EQ(post(request.script, sent + named(garbage)), "HTTP 400") << garbage;
        }
        // Another player's claim under the name is his own.
        EXPECT_NE(post(request.script, impostor.form() + request.body + named("1735500000-1")), "HTTP 400");
        EXPECT_EQ(request.count(), counted);
        EXPECT_EQ(post(request.script, sent + named("1735500000-1")), c.counted);
        EXPECT_EQ(request.count(), counted);
        now += kDay;
    }
}

/// Each day's check-in keeps its name: yesterday's, sent again by a game that never heard its answer after today's was
/// counted and yesterday's answer has gone, is answered as the first time, where the name of the latest alone told
/// it that it was done and its coins were lost; nor is either counted again. Another player's, a forged and an
/// oversized name are refused as before; so are the names that a server before this one kept on the player's last
/// check-in, which reach the names of each day as it starts.
TEST_F(ResentTest, ACheckInSentAgainAfterALaterDaysIsAnsweredAsTheFirstTime) {
    const Player player = playerAt(120), impostor = playerAt(120);
    const Counted checkIn = this->checkIn(player);
    const std::string sent = player.form() + checkIn.body;
    ASSERT_EQ(post(checkIn.script, sent + named("1735500000-1")), "guild_attendance_complate");
    now += kDay;
    ASSERT_EQ(post(checkIn.script, sent + named("1735500000-2")), "guild_attendance_complate");
    const std::string counted = checkIn.count();
    ASSERT_NO_FATAL_FAILURE(letTheKeptAnswersGo(player));

    const Player forged{player.name, impostor.uuid};
    EXPECT_NE(post(checkIn.script, forged.form() + checkIn.body + named("1735500000-1")), "guild_attendance_complate");
    EXPECT_NE(post(checkIn.script, impostor.form() + checkIn.body + named("1735500000-1")),
              "guild_attendance_complate");
    EXPECT_EQ(post(checkIn.script, sent + named(std::string(41, '1'))), "HTTP 400");
    for (const char* name : {"1735500000-1", "1735500000-2", "1735500000-1"}) {
        EXPECT_EQ(post(checkIn.script, sent + named(name)), "guild_attendance_complate") << name;
    }
    EXPECT_EQ(checkIn.count(), counted);

    // The day's check-in, named as the server before this one kept it.
    ASSERT_EQ(post(checkIn.script, sent + named("1735500000-3")), "guild_attendance_complate");
    server.reset();
    SQLite::Database(databaseFile.string(), SQLite::OPEN_READWRITE)
        .exec(
            "ALTER TABLE guild_attendance ADD COLUMN claimed_as TEXT NOT NULL DEFAULT '';"
            "UPDATE guild_attendance SET claimed_as = '1735500000-3'; DROP TABLE guild_check_in_name;"
            "DROP INDEX answered_request_at; ALTER TABLE answered_request DROP COLUMN asked;"
            "ALTER TABLE duel DROP COLUMN started_as; ALTER TABLE raid_start DROP COLUMN started_as;"
            "ALTER TABLE raid_start DROP COLUMN go_ahead; ALTER TABLE guild_boss_entry DROP COLUMN entered_as;"
            "DROP INDEX mail_by_gift; DROP TABLE taken_result; PRAGMA user_version = 15" +
            kUndoneSinceReferralNames);
    start();
    now += 31 * kDay;
    post("post_get_reward.php", player.form() + "&list_no=0" + named("1735500000-8"));
    const std::string countedSince = checkIn.count();
    EXPECT_EQ(post(checkIn.script, sent + named("1735500000-3")), "guild_attendance_complate");
    EXPECT_EQ(checkIn.count(), countedSince);
}

/// The answer kept for a mail's claim goes after a month, or after 500 later named requests; the mail is kept longer,
/// and knows the name that claimed it.
TEST_F(ResentTest, AMailClaimSentAgainAfterItsKeptAnswerHasGoneIsAnsweredAsTheFirstTime) {
    for (const auto& [box, script] : {std::pair{0, "post_get_reward.php"}, std::pair{1, "membership_get_reward.php"}}) {
        SCOPED_TRACE(script);
        const Player player = playerAt(120), impostor = playerAt(120);
        const Counted first = mailClaim(player, box, script);
        const Counted second = mailClaim(player, box, script);
        const std::string unpaid = first.count();
        ASSERT_EQ(post(script, player.form() + first.body + named("1735500000-1")), "500");
        // The second mail claimed with no name at all, as an older game does.
        ASSERT_EQ(post(script, player.form() + second.body), "500");
        const std::string paid = first.count();
        ASSERT_NE(paid, unpaid);

        ASSERT_NO_FATAL_FAILURE(letTheKeptAnswersGo(player));
        // The mail claimed with no name answers no name, nor none again; nor does another player's claim, nor one of
        // the other box.
        EXPECT_EQ(post(script, player.form() + second.body + named("1735500000-3")), "already_paid");
        EXPECT_EQ(post(script, player.form() + second.body), "already_paid");
        EXPECT_EQ(post(script, impostor.form() + first.body + named("1735500000-1")), "already_paid");
        const char* otherBox = box == 0 ? "membership_get_reward.php" : "post_get_reward.php";
        EXPECT_EQ(post(otherBox, player.form() + first.body + named("1735500000-1")), "already_paid");
        const Player forged{player.name, "00000000-0000-4000-8000-000000000000"};
        EXPECT_EQ(post(script, forged.form() + first.body + named("1735500000-1")), "uuid error");
        for (const std::string& garbage : {std::string(41, '7'), std::string("1735500000-1' OR '1'='1")}) {
            EXPECT_EQ(post(script, player.form() + first.body + named(garbage)), "HTTP 400") << garbage;
        }
        EXPECT_EQ(post(script, player.form() + "&list_no=1'--" + named("1735500000-4")), "HTTP 400");
        EXPECT_EQ(post(script, player.form() + first.body + named("1735500000-2")), "already_paid");
        EXPECT_EQ(post(script, player.form() + first.body), "already_paid");
        // The game that never heard the answer sends the claim again under its name.
        EXPECT_EQ(post(script, player.form() + first.body + named("1735500000-1")), "500");
        EXPECT_EQ(first.count(), paid);
    }
}

/// A name answers only the request that it was given to. The same name on another mail's claim, another day's, tier's
/// or coupon's claim, or another battle's result, is refused as malformed, which the game takes as a refusal for good:
/// it was answered with the first one's answer, and a game that credited it paid the wrong mail. What may honestly
/// change before the game sends a request again, the player's language and the texts in it, still gets the first
/// answer. An answer kept before the server knew what made its request answers its name alone, as it did.
TEST_F(ResentTest, ANameAnswersOnlyTheRequestThatItWasGivenTo) {
    struct Case {
        Counted request;
        /// Another request of the script, if any, and the same request as the game may word it when it sends it again.
        std::string another;
        std::string honestly;
    };
    const auto reworded = [](const std::string& body, const std::string& from, const std::string& to) {
        std::string changed = body;
        changed.replace(changed.find(from), from.size(), to);
        return changed;
    };
    /// The request, and another whose body differs from it in one field.
    const auto changed = [reworded](const Counted& request, const std::string& from, const std::string& to) {
        return Case{request, reworded(request.body, from, to), {}};
    };
    const struct {
        const char* name;
        std::function<Case(const Player&)> make;
        const char* counted;
    } cases[] = {
        {"gift claim",
         [this](const Player& p) {
             const Counted first = mailClaim(p, 0, "post_get_reward.php");
             return Case{first, mailClaim(p, 0, "post_get_reward.php", 700).body, {}};
         },
         "500"},
        {"members' gift claim",
         [this](const Player& p) {
             const Counted first = mailClaim(p, 1, "membership_get_reward.php");
             return Case{first, mailClaim(p, 1, "membership_get_reward.php", 700).body, {}};
         },
         "500"},
        {"check-in board",
         [this](const Player& p) {
             return Case{reward(p, "attendance_reward.php", "&lan_type=EN" + boardDay(1) + kKey, 2),
                         "&lan_type=EN" + boardDay(2) + kKey,
                         "&lan_type=DE" + boardGift(1) + "&present_title=Tag 1&present_desc_01=Geschenk" + kKey};
         },
         "attendance_reward_complete"},
        {"daily gifts",
         [this, reworded](const Player& p) {
             const int boardDone = static_cast<int>(kCatalog.boardGifts.size()) + 1;
             return Case{reward(p, "attendance_daily.php", "&lan_type=EN" + kDailyTexts + kKey, boardDone),
                         {},
                         "&lan_type=DE" + reworded(kDailyTexts, "=T", "=Tag") + kKey};
         },
         "attendance_daily_complete"},
        {"level's gifts",
         [this, reworded](const Player& p) {
             post("user_data_update.php", p.form() + "&user_level=30&user_exp=1");
             return Case{reward(p, "level_achievement_reward.php", kLevelTexts + kKey),
                         {},
                         reworded(kLevelTexts, "Level milestone", "Stufe") + kKey};
         },
         "attendance_daily_complete"},
        {"thanks tier",
         [this, reworded](const Player& p) {
             post("user_data_save.php", p.form() + R"(&user_data={"purchase_count":10000})");
             return Case{reward(p, "thanks_point_reward.php", "&reward_type=1" + kThanksTexts),
                         "&reward_type=2" + kThanksTexts, "&reward_type=1" + reworded(kThanksTexts, "=T", "=Danke")};
         },
         "thanks_point_reward_complete"},
        {"coupon",
         [this](const Player& p) {
             return Case{reward(p, "get_coupon_result.php", "&coupon_code=WELCOME"), "&coupon_code=NEWNAME", {}};
         },
         "success_get_coupon"},
        {"guild founding",
         [this, reworded](const Player& p) {
             const Counted first = founding(p);
             return Case{first, reworded(first.body, "=Beacons", "=Cinders"),
                         reworded(first.body, "user_level=60", "user_level=61")};
         },
         "possible_name"},
        {"rename",
         [this](const Player& p) {
             return Case{rename(p), "&change_name=Rowan8", {}};
         },
         "possible_name"},
        {"friend's referral code",
         [this](const Player& p) {
             const Counted first = friendsCode(p);
             return Case{first, friendsCode(p).body, {}};
         },
         "recommend_code_input_success"},
        {"raid", [this, changed](const Player& p) { return changed(raidDamage(p), "=90000", "=95000"); },
         "raid_battle_result_complete"},
        {"tower", [this, changed](const Player& p) { return changed(towerDamage(p), "tower_type=1", "tower_type=2"); },
         "tower_battle_result_complete"},
        {"guild boss clear",
         [this, changed](const Player& p) { return changed(bossClear(p), "boss_difficulty=7", "boss_difficulty=8"); },
         "guild_boss_clear_complate"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Player player = playerAt(120);
        const Case made = c.make(player);
        const Counted& request = made.request;
        ASSERT_EQ(post(request.script, player.form() + request.body + named("1735500000-1")), c.counted);
        const std::string counted = request.count();

        if (!made.another.empty()) {
            EXPECT_EQ(post(request.script, player.form() + made.another + named("1735500000-1")), "HTTP 400");
            EXPECT_EQ(request.count(), counted);
        }
        if (!made.honestly.empty()) {
            EXPECT_EQ(post(request.script, player.form() + made.honestly + named("1735500000-1")), c.counted);
            EXPECT_EQ(request.count(), counted);
        }
        // The request itself still gets its first answer.
        EXPECT_EQ(post(request.script, player.form() + request.body + named("1735500000-1")), c.counted);
        if (!made.another.empty()) {
            // Under a name of its own, the other request is answered as itself.
            EXPECT_NE(post(request.script, player.form() + made.another + named("1735500000-2")), "HTTP 400");
            server::Database(databaseFile)
                .change("UPDATE answered_request SET asked = '' WHERE request = '1735500000-1'");
            EXPECT_EQ(post(request.script, player.form() + made.another + named("1735500000-1")), c.counted);
        }
        now += kDay;
    }
}

/// The game sends its requests under the name that it holds until it hears that the server has renamed the account:
/// they are the player's, and nobody else may take that name meanwhile. The first request under the new name says that
/// the game has heard it, and the former name stays the player's a month after that: the game writes its save on a
/// thread of its own, and one killed before that write opens again under the former name, owing the rename, which it
/// sends again. Before, the server knew the player by his new name alone, and a game that never heard the answer was
/// refused everything as an unknown player; and then the former name went at the first request under the new one,
/// which cut off the game killed just after it.
TEST_F(ResentTest, TheNameBeforeARenameIsThePlayersAMonthAfterTheGameIsHeardUnderTheNewOne) {
    const Player player = playerAt(1), other = playerAt(1);
    const Player renamed{"Rowan7", player.uuid};
    const std::string upload = "&user_level=1&user_exp=1";
    const std::string complete = R"({"Result":"user_data_update_complete"})";
    const std::string rename = "&change_name=Rowan7" + named("1735500000-1");
    ASSERT_EQ(post("user_name_change.php", player.form() + rename), "possible_name");

    const auto heldByThePlayer = [&] {
        EXPECT_EQ(post("user_data_update.php", player.form() + upload), complete);
        EXPECT_EQ(post("user_name_check.php", "user_name=" + player.name), "useing_name");
        EXPECT_EQ(post("user_name_change.php", other.form() + "&change_name=" + player.name + named("1735500000-2")),
                  "useing_name");
        const Player forged{player.name, other.uuid};
        EXPECT_EQ(post("user_data_update.php", forged.form() + upload), R"({"Result":"not_useing_name_uuid"})");
    };
    heldByThePlayer();

    // Heard under the new name, then killed before the save held it: the game opens under the former name and sends
    // the rename that it owes again.
    EXPECT_EQ(post("user_data_update.php", renamed.form() + upload), complete);
    EXPECT_EQ(post("user_name_change.php", player.form() + rename), "possible_name");
    now += (server::kFormerNameDays - 1) * kDay;
    heldByThePlayer();
    EXPECT_EQ(post("user_data_update.php", renamed.form() + upload), complete);

    now += 2 * kDay;
    EXPECT_EQ(post("user_data_update.php", player.form() + upload), R"({"Result":"not_useing_name_uuid"})");
    EXPECT_EQ(post("user_name_check.php", "user_name=" + player.name), "possible_name");

    // A second rename, whose answer is lost too, is sent again under the name that the first gave; the hold of that
    // name begins anew when the game is heard under the newest.
    for (int sent = 0; sent < 2; ++sent) {
        EXPECT_EQ(post("user_name_change.php", renamed.form() + "&change_name=Rowan8" + named("1735500000-3")),
                  "possible_name");
    }
    EXPECT_EQ(post("user_data_update.php", renamed.form() + upload), complete);
    EXPECT_EQ(post("user_data_update.php", Player{"Rowan8", player.uuid}.form() + upload), complete);
    EXPECT_EQ(post("user_data_update.php", renamed.form() + upload), complete);
    now += (server::kFormerNameDays + 1) * kDay;
    EXPECT_EQ(post("user_data_update.php", renamed.form() + upload), R"({"Result":"not_useing_name_uuid"})");
    EXPECT_EQ(post("user_data_update.php", Player{"Rowan8", player.uuid}.form() + upload), complete);
}

/// A player's answers are kept for his last 500 named requests: a flood of them, thousands within a second, drops his
/// oldest, where all were kept until his next day and then taken away in one statement, holding up every other request
/// for seconds. A claim within his last 500 is still answered as the first time.
TEST_F(ResentTest, AFloodOfNamedRequestsKeepsThePlayersLastAnswersAlone) {
    const Player player = playerAt(1), other = playerAt(1);
    const auto kept = [&](const Player& whose, const char* names = "%") {
        return server::Database(databaseFile)
            .number(
                "SELECT count(*) FROM answered_request JOIN account ON account.id = answered_request.account "
                "WHERE account.name = ? AND request LIKE ?",
                whose.name, names);
    };
    const auto flood = [&](const Player& whose, int from, int to) {
        for (int request = from; request <= to; ++request) {
            ASSERT_EQ(
                post("post_get_reward.php", whose.form() + "&list_no=0" + named(fmt::format("1735500000-{}", request))),
                "already_paid");
        }
    };
    ASSERT_NO_FATAL_FAILURE(flood(other, 1, 3));
    const Counted claim = mailClaim(player, 0, "post_get_reward.php", 700);
    ASSERT_NO_FATAL_FAILURE(flood(player, 1, 100));
    ASSERT_EQ(post(claim.script, player.form() + claim.body + named("1735500000-claim")), "700");
    ASSERT_NO_FATAL_FAILURE(flood(player, 101, 599));
    EXPECT_EQ(kept(player), 500);
    EXPECT_EQ(kept(player, "1735500000-_"), 0);
    EXPECT_EQ(kept(player, "1735500000-100"), 0);
    EXPECT_EQ(kept(player, "1735500000-101"), 1);
    EXPECT_EQ(kept(player, "1735500000-claim"), 1);
    EXPECT_EQ(kept(other), 3);
    EXPECT_EQ(post(claim.script, player.form() + claim.body + named("1735500000-claim")), "700");
}

/// Each step lets go of at most a few answers, the player's oldest beyond the most kept and then anyone's older than
/// the days kept, oldest first, and keeps every other; a pile goes over many steps.
TEST_F(ResentTest, TheKeptAnswersGoAFewAtEachStep) {
    const Player player = playerAt(1), other = playerAt(1);
    server::Database database(databaseFile);
    const std::int64_t mine = idOf(database, player), theirs = idOf(database, other);
    const server::AnswersKept keeping{.most = 4, .days = 30, .step = 3, .othersStep = 2};
    const std::int64_t monthAgo = now - 30 * kDay;
    // Ten of his, the oldest first, all within the month; three of the other's older than it, and two within.
    for (int request = 1; request <= 10; ++request) {
        database.change("INSERT INTO answered_request (account, script, request, reply, at) VALUES (?, 's', ?, 'r', ?)",
                        mine, fmt::format("mine-{}", request), now - 10 + request);
    }
    for (const auto& [request, at] :
         {std::pair{"old-1", monthAgo - 3}, std::pair{"old-2", monthAgo - 2}, std::pair{"old-3", monthAgo - 1},
          std::pair{"new-1", monthAgo}, std::pair{"new-2", now.load()}}) {
        database.change("INSERT INTO answered_request (account, script, request, reply, at) VALUES (?, 's', ?, 'r', ?)",
                        theirs, request, at);
    }
    const auto left = [&] { return namesIn(database, "SELECT request FROM answered_request ORDER BY account, at"); };
    using testing::ElementsAre;
    server::letAnswersGo(database, mine, now, keeping);
    EXPECT_THAT(left(), ElementsAre("mine-4", "mine-5", "mine-6", "mine-7", "mine-8", "mine-9", "mine-10", "old-3",
                                    "new-1", "new-2"));
    server::letAnswersGo(database, mine, now, keeping);
    EXPECT_THAT(left(), ElementsAre("mine-7", "mine-8", "mine-9", "mine-10", "new-1", "new-2"));
    server::letAnswersGo(database, theirs, now, keeping);
    EXPECT_THAT(left(), ElementsAre("mine-7", "mine-8", "mine-9", "mine-10", "new-1", "new-2"));
    // A month on, the oldest two of those older than it go: the other's first within the month, and one of his.
    server::letAnswersGo(database, theirs, now + 30 * kDay - 1, keeping);
    EXPECT_THAT(left(), ElementsAre("mine-8", "mine-9", "mine-10", "new-2"));
}

/// The names of a player's taken results of a script go once they are older than the days kept and than his latest few;
/// his others' and everyone else's stay.
TEST_F(ResentTest, TheNamesOfTakenResultsGoOnceOlderThanTheDaysAndThePlayersLatest) {
    const Player player = playerAt(1), other = playerAt(1);
    server::Database database(databaseFile);
    const std::int64_t mine = idOf(database, player), theirs = idOf(database, other);
    const server::ResultNamesKept keeping{.most = 2, .days = 30};
    const auto keep = [&](std::int64_t account, const char* script, const char* name, std::int64_t at) {
        server::keepResultName(database, account, script, name, at, keeping);
    };
    const auto left = [&] {
        return namesIn(database, "SELECT request FROM taken_result ORDER BY account, script, at");
    };
    keep(theirs, "tower", "theirs-old", now - 40 * kDay);
    keep(mine, "raid", "raid-old", now - 40 * kDay);
    for (const auto& [name, daysAgo] :
         {std::pair{"a", 40}, std::pair{"b", 35}, std::pair{"c", 31}, std::pair{"d", 1}}) {
        keep(mine, "tower", name, now - daysAgo * kDay);
    }
    using testing::ElementsAre;
    // As d comes, a and b go, older than the month and beyond the latest two; c, one of the two, stays until e.
    EXPECT_THAT(left(), ElementsAre("raid-old", "c", "d", "theirs-old"));
    keep(mine, "tower", "e", now);
    EXPECT_THAT(left(), ElementsAre("raid-old", "d", "e", "theirs-old"));
    // Within the month, however many.
    keep(mine, "tower", "f", now + 1);
    keep(mine, "tower", "g", now + 2);
    EXPECT_THAT(left(), ElementsAre("raid-old", "d", "e", "f", "g", "theirs-old"));
    // Two months on, the latest two alone.
    keep(mine, "tower", "h", now + 60 * kDay);
    EXPECT_THAT(left(), ElementsAre("raid-old", "g", "h", "theirs-old"));
}

/// A pile of answers from long ago, of many players in turn, goes a few at each step, and a step writes a few pages of
/// the log: 200 at a step, each of another player, wrote some 250 pages here at every named request while the pile
/// lasted.
TEST_F(ResentTest, APileOfOldAnswersOfManyPlayersGoesWritingAFewPagesAStep) {
    const std::filesystem::path apart = folder / "pile.db";
    server::Database database(apart);
    database.leaveCheckpoints();
    // Each answer's player far from the one before, as players who play at the same time are in their indexes.
    constexpr int kPlayers = 1000, kOld = 20'000, kSteps = 20;
    {
        SQLite::Transaction transaction = database.begin();
        for (int player = 1; player <= kPlayers; ++player) {
            database.change("INSERT INTO account (id, name, uuid, last_seen) VALUES (?, ?, ?, 0)", player,
                            fmt::format("P{}", player), fmt::format("{:032x}", player));
        }
        for (int answer = 0; answer < kOld; ++answer) {
            database.change(
                "INSERT INTO answered_request (account, script, request, reply, at) "
                "VALUES (?, 'post_get_reward.php', ?, 'already_paid', ?)",
                1 + answer * 7919 % kPlayers, fmt::format("1700000000-{}", answer), now - 40 * kDay + answer / 100);
        }
        transaction.commit();
    }
    server::Database checkpointer = server::Database::checkpointer(apart);
    const server::AnswersKept keeping;
    for (int step = 0; step < kSteps; ++step) {
        // All of the log written back, the step's commit begins it anew: what it then holds is the step's.
        ASSERT_EQ(checkpointer.checkpoint().left(), 0);
        SQLite::Transaction transaction = database.beginWriting();
        server::letAnswersGo(database, kPlayers, now, keeping);
        transaction.commit();
        const int pages = checkpointer.checkpoint().logged;
        EXPECT_LE(pages, 16) << "step " << step;
    }
    EXPECT_EQ(database.number("SELECT count(*) FROM answered_request"), kOld - kSteps * keeping.othersStep);
}

/// A battle's start that the server admitted, sent again under its name by a game that never heard its go-ahead, as
/// the player's level and powers have changed since: it is admitted as the first time and counted once, so that the
/// battle fought on it costs one of the day's starts, and a duel one loss that its win takes back. Under another name
/// it is a start of its own; under a forged sender or a name of no shape nothing changes.
TEST_F(ResentTest, ABattleStartSentAgainUnderItsNameIsAdmittedAsTheFirstTimeAndCountedOnce) {
    const struct {
        const char* name;
        const char* script;
        std::string body, again;
        /// The start's ladder in the standings, or none for the raid.
        int ladder;
        const char* standings;
        /// The win or the damage that the battle fought on the start reports.
        std::function<std::string(const Player&, const std::string& goAhead)> result;
        const char* taken;
    } starts[] = {
        {"duel", "pvp_battle_start.php", "", "", 0, "my_pvp_ranking_info.php",
         [this](const Player& p, const std::string&) { return post("pvp_battle_result.php", p.form() + kPvpKey); },
         "pvp_battle_result_complete"},
        {"ladder duel", "pvp_infinity_battle_start.php", kLadder,
         "&user_level=31&attack_power=5100&attack_power_max=6100", 1, "my_pvp_infinity_ranking_info.php",
         [this](const Player& p, const std::string&) {
             return post("pvp_infinity_battle_result.php", p.form() + kPvpKey);
         },
         "pvp_infinity_battle_result_complete"},
        {"mirror", "pvp_mirror_battle_start.php", kLadder, "&user_level=31&attack_power=5100&attack_power_max=6100", 2,
         "my_pvp_mirror_ranking_info.php",
         [this](const Player& p, const std::string&) {
             return post("pvp_mirror_battle_result.php", p.form() + kPvpKey);
         },
         "pvp_mirror_battle_result_complete"},
        {"raid", "get_raid_monster_info.php", "&raid_mon_type=2", "&raid_mon_type=2", -1, nullptr,
         [this](const Player& p, const std::string& goAhead) {
             return post(
                 "raid_battle_result.php",
                 p.form() + fmt::format("&result_key={}&raid_type=2&raid_mon_id={}&damage=90000",
                                        online_settings::kRaidResultKey, server::parseJson(goAhead)["mon_id"].asInt()));
         },
         "raid_battle_result_complete"},
    };
    for (const auto& start : starts) {
        SCOPED_TRACE(start.name);
        const Player player = playerAt(120), impostor = playerAt(120);
        findOpponents(player);
        const auto counted = [&] {
            server::Database database(databaseFile);
            const std::int64_t starts =
                start.ladder < 0
                    ? database.number(
                          "SELECT coalesce(sum(starts_today), 0) FROM raid_start JOIN rival ON rival.id = "
                          "raid_start.rival JOIN account ON account.id = rival.account WHERE account.name = ?",
                          player.name)
                    : database.number(
                          "SELECT coalesce(sum(starts_today), 0) FROM duel JOIN rival ON rival.id = "
                          "duel.rival JOIN account ON account.id = rival.account WHERE account.name = ? "
                          "AND ladder = ?",
                          player.name, start.ladder);
            return std::pair(starts, start.standings ? standing(player, start.standings) : "");
        };
        const std::string goAhead = post(start.script, player.form() + start.body + named("1735500000-1"));
        ASSERT_EQ(counted().first, 1) << goAhead;
        const auto admitted = counted();
        if (start.standings) {
            const Json::Value standing = postForJson(start.standings, player.form());
            EXPECT_EQ(standing["lose"], 1);
            EXPECT_EQ(standing["rank_point"], 1000 - kCatalog.ladders.lossPoints);
        }

        // The go-ahead was lost on the way, or the server's reply came after the game had stopped waiting for it.
        EXPECT_EQ(post(start.script, player.form() + start.again + named("1735500000-1")), goAhead);
        EXPECT_EQ(counted(), admitted) << "one start, one loss";
        if (start.ladder < 0) {
            EXPECT_EQ(post(start.script, player.form() + "&raid_mon_type=1" + named("1735500000-1")), "HTTP 400")
                << "another raid's start under the name";
        }
        const Player forged{player.name, impostor.uuid};
        EXPECT_NE(post(start.script, forged.form() + start.body + named("1735500000-1")), goAhead);
        for (const std::string& garbage : {std::string(), std::string(41, '7'), std::string("1'--")}) {
            EXPECT_EQ(post(start.script, player.form() + start.body + named(garbage)), "HTTP 400") << garbage;
        }
        EXPECT_EQ(counted(), admitted);
        EXPECT_EQ(start.result(player, goAhead), start.taken) << "the battle fought on the start that was counted";
        if (start.standings) {
            const Json::Value won = postForJson(start.standings, player.form());
            EXPECT_EQ(won["win"], 1);
            EXPECT_EQ(won["lose"], 0) << "no second loss";
        }

        // Under another name, or none, it is a start of its own.
        EXPECT_NE(post(start.script, player.form() + start.body + named("1735500000-2")), "HTTP 400");
        EXPECT_EQ(counted().first, 2);
        now += kDay;
    }
}

/// The answer kept for a start goes after a month, or after 500 later named requests, and a game that never heard it
/// keeps the start's name until it does, as a player whose duel start was lost plays the endless ladder for days before
/// his next duel. The start keeps the name that opened it: sent again under it, however late, it gets the same
/// go-ahead, a raid the same boss, and counts nothing more, where it was a start of its own and took a second loss,
/// ticket and daily start. The battle fought on it is taken once, but for a duel's that a season's turn closed
/// meanwhile, as it closed every duel of the season before. Under a forged sender the name admits nothing, and another
/// player's start under it is his own; a name of no shape is refused.
TEST_F(ResentTest, AStartSentAgainAfterItsKeptAnswerHasGoneGetsTheSameGoAheadAndCountsNothing) {
    const std::vector<StartCase> starts = battleStarts();
    // A month on first: another player's answers older than it go before the player's own.
    for (const bool aMonthOn : {true, false}) {
        for (const auto& start : starts) {
            SCOPED_TRACE(fmt::format("{}{}", start.script, aMonthOn ? ", a month on" : ", 500 requests on"));
            const Player player = playerAt(120), impostor = playerAt(120);
            const Start made = start.make(player);
            const std::string sent = player.form() + made.body + named("1735500000-1");
            const std::string before = made.count();
            const std::string goAhead = post(start.script, sent);
            ASSERT_NE(made.count(), before) << goAhead;

            if (aMonthOn) {
                ASSERT_NO_FATAL_FAILURE(letTheKeptAnswersGo(player));
            } else {
                ASSERT_NO_FATAL_FAILURE(crowdOutTheKeptAnswers(player));
            }
            const std::string counted = made.count();
            EXPECT_EQ(post(start.script, sent), goAhead);
            EXPECT_EQ(made.count(), counted) << "one start, counted once";

            const Player forged{player.name, impostor.uuid};
            EXPECT_NE(post(start.script, forged.form() + made.body + named("1735500000-1")), goAhead);
            for (const std::string& garbage : {std::string(41, '7'), std::string("1735500000-1' OR '1'='1")}) {
                EXPECT_EQ(post(start.script, player.form() + made.body + named(garbage)), "HTTP 400") << garbage;
            }
            findOpponents(impostor);
            EXPECT_NE(post(start.script, impostor.form() + made.body + named("1735500000-1")), "HTTP 400");
            EXPECT_EQ(made.count(), counted);
            EXPECT_EQ(post(start.script, sent), goAhead);

            EXPECT_EQ(made.result(goAhead), aMonthOn && start.closedBySeason ? "no_battle_to_settle" : start.taken)
                << "the battle fought on the start that was counted";
            EXPECT_NE(made.result(goAhead), start.taken) << "taken once";
            now += kDay;
        }
    }
}

/// The answer kept for a battle's result goes after a month, or after 500 later named requests, and the game that never
/// heard it sends the result again under its name at its next opening. The server keeps the names of the results that
/// it took: the result is answered as the first time, and counts nothing more, where a tower's damage counted again on
/// the day that it came, one of that day's entries spent, a raid's settled the raid's later start against the same boss
/// and a guild boss's clear the later entry, each paying again and leaving the later battle's own result refused, and a
/// duel's win was told that no duel awaited it. Under a forged sender the name counts nothing, and another player's
/// result under it is his own.
TEST_F(ResentTest, AResultSentAgainAfterItsKeptAnswerHasGoneIsAnsweredAsTheFirstTimeAndCountsNothing) {
    const auto results = [this](const Player& p) {
        return std::to_string(server::Database(databaseFile)
                                  .number("SELECT coalesce(sum(results), 0) FROM board_entry JOIN rival ON rival.id = "
                                          "board_entry.rival JOIN account ON account.id = rival.account "
                                          "WHERE account.name = ?",
                                          p.name));
    };
    const auto duel = [this](const char* start, const char* result, const char* standings) {
        return [=, this](const Player& p) { return duelWin(p, start, result, standings); };
    };
    const struct {
        const char* name;
        std::function<Counted(const Player&)> make;
        const char* taken;
        /// The battle that the player begins next, whose own result the first one must not take.
        std::function<void(const Player&)> playOn = nullptr;
    } cases[] = {
        {"duel", duel("pvp_battle_start.php", "pvp_battle_result.php", "my_pvp_ranking_info.php"),
         "pvp_battle_result_complete"},
        {"ladder duel",
         duel("pvp_infinity_battle_start.php", "pvp_infinity_battle_result.php", "my_pvp_infinity_ranking_info.php"),
         "pvp_infinity_battle_result_complete"},
        {"mirror",
         duel("pvp_mirror_battle_start.php", "pvp_mirror_battle_result.php", "my_pvp_mirror_ranking_info.php"),
         "pvp_mirror_battle_result_complete"},
        {"raid",
         [this, results](const Player& p) {
             Counted damage = raidDamage(p);
             damage.count = [=, this] {
                 return results(p) + " results, " + rowOf(p, "raid_start", "settled", "raid = 2") + "settled";
             };
             return damage;
         },
         "raid_battle_result_complete",
         [this](const Player& p) {
             EXPECT_NE(post("get_raid_monster_info.php", p.form() + "&raid_mon_type=2"), "battle_all_raid_monster");
         }},
        {"tower",
         [results](const Player& p) {
             return Counted{"tower_battle_result.php",
                            fmt::format("&result_key={}&tower_type=1&damage=300", online_settings::kTowerResultKey),
                            [=] { return results(p); }};
         },
         "tower_battle_result_complete"},
        {"guild boss clear",
         [this, guilds = 0](const Player& p) mutable {
             Counted clear = bossClear(p, fmt::format("Wick{}", ++guilds));
             const std::string guild = clear.body.substr(0, clear.body.find("&boss_difficulty"));
             EXPECT_EQ(post("guild/guild_boss_enter.php", p.form() + guild), "guild_boss_enter_complate");
             const auto exp = clear.count;
             clear.count = [=, this] {
                 return exp() + " exp, " + rowOf(p, "guild_boss_entry", "unsettled", "1") + "unsettled";
             };
             return clear;
         },
         "guild_boss_clear_complate"},
    };
    for (const bool aMonthOn : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(fmt::format("{}{}", c.name, aMonthOn ? ", a month on" : ", 500 requests on"));
            const Player player = playerAt(120), impostor = playerAt(120);
            const Counted result = c.make(player);
            const std::string sent = player.form() + result.body + named("1735500000-1");
            const std::string before = result.count();
            ASSERT_EQ(post(result.script, sent), c.taken);
            ASSERT_NE(result.count(), before);
            if (c.playOn) c.playOn(player);

            if (aMonthOn) {
                ASSERT_NO_FATAL_FAILURE(letTheKeptAnswersGo(player));
            } else {
                ASSERT_NO_FATAL_FAILURE(crowdOutTheKeptAnswers(player));
            }
            // A month on, the duels' standings are the new season's.
            const std::string counted = result.count();
            const Player forged{player.name, impostor.uuid};
            EXPECT_NE(post(result.script, forged.form() + result.body + named("1735500000-1")), c.taken);
            for (const std::string& garbage : {std::string(41, '7'), std::string("1735500000-1' OR '1'='1")}) {
                EXPECT_EQ(post(result.script, player.form() + result.body + named(garbage)), "HTTP 400") << garbage;
            }
            EXPECT_EQ(result.count(), counted);
            EXPECT_EQ(post(result.script, sent), c.taken);
            EXPECT_EQ(post(result.script, sent), c.taken);
            EXPECT_EQ(result.count(), counted) << "one result, counted once";
            now += kDay;
        }
    }
}

/// A start admitted by a server before this one, whose row kept no name, takes its name from the answer still kept for
/// it as the server starts, and is known by it after that answer has gone, as every later start is. The refusals that
/// an older server kept beside it, a raid's no boss at all, name no start; nor does an earlier start that the row's
/// start followed, a raid's against the same boss an hour before, a guild boss entry's in the same second.
TEST_F(ResentTest, AStartAdmittedBeforeItsRowKeptANameTakesItFromItsKeptAnswer) {
    const Player player = playerAt(120);
    struct Sent {
        std::string script, request;
        Start made;
        std::string goAhead, counted;
    };
    std::vector<Sent> sent;
    for (const StartCase& start : battleStarts()) {
        const Start made = start.make(player);
        // The raid's row and the guild boss entry's hold the latest of the player's two starts.
        if (!start.closedBySeason) {
            const std::string earlier = named(fmt::format("1735400000-{}", sent.size() + 1));
            ASSERT_NE(post(start.script, player.form() + made.body + earlier), "HTTP 400");
            if (start.script == std::string_view("get_raid_monster_info.php")) now += 3'600;
        }
        const std::string request = player.form() + made.body + named(fmt::format("1735500000-{}", sent.size() + 1));
        const std::string goAhead = post(start.script, request);
        sent.push_back({start.script, request, made, goAhead, made.count()});
    }
    server.reset();
    for (const auto& [script, refusal] : {std::pair{"pvp_battle_start.php", "You have no duel tickets left."},
                                          std::pair{"get_raid_monster_info.php", "battle_all_raid_monster"},
                                          std::pair{"guild/guild_boss_enter.php", "no_guild_member"}}) {
        server::Database(databaseFile)
            .change(
                "INSERT INTO answered_request (account, script, request, reply, at) SELECT id, ?, '1735500000-0', ?, ? "
                "FROM account WHERE name = ?",
                script, refusal, now.load(), player.name);
    }
    SQLite::Database(databaseFile.string(), SQLite::OPEN_READWRITE)
        .exec(
            "ALTER TABLE duel DROP COLUMN started_as; ALTER TABLE raid_start DROP COLUMN started_as;"
            "ALTER TABLE raid_start DROP COLUMN go_ahead; ALTER TABLE guild_boss_entry DROP COLUMN entered_as;"
            "DROP INDEX mail_by_gift; DROP TABLE taken_result; PRAGMA user_version = 17" +
            kUndoneSinceReferralNames);
    start();
    ASSERT_NO_FATAL_FAILURE(crowdOutTheKeptAnswers(player));
    for (const Sent& start : sent) {
        SCOPED_TRACE(start.script);
        EXPECT_EQ(post(start.script, start.request), start.goAhead);
        EXPECT_EQ(start.made.count(), start.counted);
    }
}

/// The results that a server before this one took keep their names from the answers still kept for them as the server
/// starts; a refusal kept beside them names none, and is a result of its own once its answer has gone.
TEST_F(ResentTest, AResultTakenBeforeItsNameWasKeptTakesItFromItsKeptAnswer) {
    const Player player = playerAt(120);
    const std::string tower =
        player.form() + fmt::format("&result_key={}&tower_type=1&damage=300", online_settings::kTowerResultKey);
    const auto results = [&] {
        return server::Database(databaseFile)
            .number(
                "SELECT coalesce(sum(results), 0) FROM board_entry JOIN rival ON rival.id = board_entry.rival "
                "JOIN account ON account.id = rival.account WHERE account.name = ?",
                player.name);
    };
    for (int taken = 1; taken <= 3; ++taken) {
        ASSERT_EQ(post("tower_battle_result.php", tower + named(fmt::format("1735500000-{}", taken))),
                  "tower_battle_result_complete");
    }
    ASSERT_EQ(post("tower_battle_result.php", tower + named("1735500000-4")), "no_entries_left");
    server.reset();
    SQLite::Database(databaseFile.string(), SQLite::OPEN_READWRITE)
        .exec("DROP TABLE taken_result; PRAGMA user_version = 19" + kUndoneSinceReferralNames);
    start();
    ASSERT_NO_FATAL_FAILURE(crowdOutTheKeptAnswers(player));
    for (const char* name : {"1735500000-1", "1735500000-2", "1735500000-3"}) {
        EXPECT_EQ(post("tower_battle_result.php", tower + named(name)), "tower_battle_result_complete") << name;
    }
    EXPECT_EQ(results(), 3);
    now += kDay;
    EXPECT_EQ(post("tower_battle_result.php", tower + named("1735500000-4")), "tower_battle_result_complete");
    EXPECT_EQ(results(), 4);
}

/// A start or a guild boss entry refused while its answer was lost counts nothing, and nothing of it is kept: sent
/// again under its name once the player may start again, a day later, it is admitted, where the day-old refusal was
/// answered again.
TEST_F(ResentTest, AStartRefusedUnderItsNameIsAdmittedUnderItOnceThePlayerMayStart) {
    struct {
        const char* script;
        std::string body;
        const char* refusal;
        /// The start is the guild boss's: the player has a guild of his own.
        bool inGuild = false;
    } starts[] = {
        {"pvp_battle_start.php", "", "You have no duel tickets left."},
        {"pvp_infinity_battle_start.php", kLadder, "No entries are left today."},
        {"pvp_mirror_battle_start.php", kLadder, "No entries are left today."},
        {"get_raid_monster_info.php", "&raid_mon_type=2", "battle_all_raid_monster"},
        {"guild/guild_boss_enter.php", "", "no_entries_left", true},
    };
    for (auto start : starts) {
        SCOPED_TRACE(start.script);
        const Player player = playerAt(120);
        if (start.inGuild) start.body = ownGuild(player, "Embers");
        findOpponents(player);
        std::string reply;
        for (int sent = 0; sent < 100 && reply != start.refusal; ++sent) {
            reply = post(start.script, player.form() + start.body);
        }
        ASSERT_EQ(reply, start.refusal);
        EXPECT_EQ(post(start.script, player.form() + start.body + named("1735500000-9")), start.refusal);
        now += kDay;
        const std::string admitted = post(start.script, player.form() + start.body + named("1735500000-9"));
        EXPECT_NE(admitted, start.refusal);
        EXPECT_NE(admitted, "HTTP 400");
        EXPECT_EQ(post(start.script, player.form() + start.body + named("1735500000-9")), admitted) << "counted once";
    }
}

}  // namespace
