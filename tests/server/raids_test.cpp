/*
 * Plays the raids and towers as a game would, by posting forms to the server, and reads what
 * counted back from the ranking boards. A raid takes three steps in order: a start, whose reply
 * names the boss, a result that must name the same boss, and the board that shows it. A tower has
 * no start, so its result goes straight to its board. The tests share the fixture's server, its
 * database file and its clock `now`, which they move by whole days to open a new day's starts,
 * entries and boards.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "server/catalog.h"
#include "server/database.h"
#include "server_fixture.h"

namespace {

using testing::AnyOf;

// Read from the same assets folder by the test itself, so that limits such as a day's tower
// results or a raid's opening level are compared with the catalog and not copied here as numbers.
const server::Catalog kCatalog = server::Catalog::builtIn(ZARVOLUN_ASSETS_DIR);
// Begins with an ampersand because it is appended to a player's form. The raids' key and the
// towers' are not interchangeable: a tower result sent with this one is answered "Error(Not found
// key)".
const std::string kRaidKey = std::string("&result_key=") + online_settings::kRaidResultKey;
const std::string kTowerKey = std::string("&result_key=") + online_settings::kTowerResultKey;

class RaidTest : public ServerTest {
protected:
    // Begins a battle and returns the boss, which raidResult needs for its mon_id. Tests that
    // expect a refusal post the script themselves, since a refusal is a bare word and not a boss.
    Json::Value start(const Player& player, int raid) {
        return postForJson("get_raid_monster_info.php", player.form() + fmt::format("&raid_mon_type={}", raid));
    }

    // Settles a start with the boss that start() returned. The damage is written without fraction
    // or exponent, so 1e15 is sent as 1000000000000000.
    std::string raidResult(const Player& player, int raid, const Json::Value& boss, double damage) {
        return post("raid_battle_result.php", player.form() + kRaidKey +
                                                  fmt::format("&raid_type={}&raid_mon_id={}&damage={:.0f}", raid,
                                                              boss["mon_id"].asInt(), damage));
    }

    // Needs no start before it: each result that is taken spends one of the tower's entries of the
    // day.
    std::string towerResult(const Player& player, int tower, double damage) {
        return post("tower_battle_result.php",
                    player.form() + kTowerKey + fmt::format("&tower_type={}&damage={:.0f}", tower, damage));
    }

    // The reply's member also decides which field names the board: "raid_rank" sends
    // raid_mon_type, and anything else sends tower_type. The member is made a string first so that
    // its text is compared and not its address.
    Json::Value board(const Player& player, const char* script, const char* member, int kind) {
        const char* key = std::string(member) == "raid_rank" ? "raid_mon_type" : "tower_type";
        return postForJson(script, player.form() + fmt::format("&{}={}", key, kind))[member];
    }
    Json::Value raidBoard(const Player& player, int raid) {
        return board(player, "rank_list_raid.php", "raid_rank", raid);
    }
    Json::Value towerBoard(const Player& player, int tower) {
        return board(player, "rank_list_tower.php", "tower_rank", tower);
    }

    /// The player's damage on the board, or -1 when he is not on it.
    static double damageOf(const Json::Value& list, const Player& player) {
        for (const auto& entry : list) {
            if (entry["user_name"] == player.name) return entry["damage"].asDouble();
        }
        // No result in these tests is negative, so -1 cannot be mistaken for damage on the board.
        return -1;
    }
};

// Level 120 is high enough for every raid. The replay claims 9000, more than the 5000 before it:
// had it counted, the board, which keeps the best, would show it.
TEST_F(RaidTest, EachRaidSendsTheDaysBossWhoseResultCountsOnceAndNoMoreThanTheBattleCouldDeal) {
    const Player player = playerAt(120);
    for (int raid = 1; raid <= server::kRaidCount; ++raid) {
        const Json::Value boss = start(player, raid);
        ASSERT_TRUE(boss.isObject()) << raid;
        EXPECT_EQ(boss["raid_mon_type"], raid);
        EXPECT_THAT(boss["attack_type"].asInt(), testing::AllOf(testing::Ge(1), testing::Le(5)));
        EXPECT_GT(boss["hp_max"].asDouble(), 0);
        EXPECT_EQ(boss["hp"], boss["hp_max"]);
        EXPECT_GT(boss["atk_max"].asDouble(), boss["atk_min"].asDouble());
        EXPECT_EQ(boss["potion_level"].size(), 6u);

        EXPECT_EQ(raidResult(player, raid, boss, 5000), "raid_battle_result_complete");
        EXPECT_EQ(raidResult(player, raid, boss, 9000), "no_battle_to_settle") << "a replay";
        EXPECT_EQ(damageOf(raidBoard(player, raid), player), 5000);
    }
    // The later bosses are tougher, as the raids open at higher levels.
    EXPECT_LT(start(player, 1)["hp_max"].asDouble(), start(player, 2)["hp_max"].asDouble());

    // A second start: a result for another boss is not its, and no blow counts beyond the boss's worth.
    const Json::Value boss = start(player, 3);
    // A copy of the reply with only the boss's number raised by one. Its refusal must leave the
    // start open, as the true boss's result is taken right after it.
    Json::Value other = boss;
    other["mon_id"] = boss["mon_id"].asInt() + 1;
    EXPECT_EQ(raidResult(player, 3, other, 7000), "no_battle_to_settle");
    EXPECT_EQ(raidResult(player, 3, boss, 1e15), "raid_battle_result_complete");
    // The most that a result can count is twice the boss's full health: the 1e15 sent is cut down
    // to that, not refused.
    EXPECT_EQ(damageOf(raidBoard(player, 3), player), 2 * boss["hp_max"].asDouble());
}

// Level 30 is the first raid's threshold, tried from both sides with 29 and 30, and it is still
// too low for the second raid.
TEST_F(RaidTest, ARaidOpensAtItsLevelAdmitsTheDaysStartsAndKeepsTheBestResultOfTheDay) {
    const Player novice = playerAt(29), player = playerAt(30);
    EXPECT_EQ(post("get_raid_monster_info.php", novice.form() + "&raid_mon_type=1"), "post_no_data");
    EXPECT_EQ(post("get_raid_monster_info.php", player.form() + "&raid_mon_type=2"), "post_no_data");

    const Json::Value first = start(player, 1);
    EXPECT_EQ(raidResult(player, 1, first, 8000), "raid_battle_result_complete");
    const Json::Value second = start(player, 1);
    EXPECT_EQ(second["mon_id"], first["mon_id"]) << "one boss a day";
    EXPECT_EQ(raidResult(player, 1, second, 3000), "raid_battle_result_complete");
    // The best of the day stays: 8000 and then 3000 leave 8000, neither the latest result nor the
    // sum of 11000.
    EXPECT_EQ(damageOf(raidBoard(player, 1), player), 8000);
    // A day admits two starts of a raid. The third is refused although both earlier ones are
    // settled.
    EXPECT_EQ(post("get_raid_monster_info.php", player.form() + "&raid_mon_type=1"), "battle_all_raid_monster");

    // One step of the clock does three things checked below: it changes the boss, admits starts
    // again and takes the player off the board until his next result.
    now += kDay;
    const Json::Value tomorrow = start(player, 1);
    EXPECT_NE(tomorrow["mon_id"], first["mon_id"]);
    EXPECT_NE(tomorrow["attack_type"], first["attack_type"]);
    EXPECT_EQ(damageOf(raidBoard(player, 1), player), -1) << "a new day, a new board";
    EXPECT_EQ(raidResult(player, 1, tomorrow, 2000), "raid_battle_result_complete");
    EXPECT_EQ(damageOf(raidBoard(player, 1), player), 2000);
}

// A tower takes three results a day: 40000, 1e15 and 100 are taken, and the fourth is refused.
TEST_F(RaidTest, ATowerResultCountsWithinTheDaysEntriesUpToWhatItsFloorsCouldTake) {
    const Player player = playerAt(50);
    EXPECT_EQ(towerResult(player, 1, 40000), "tower_battle_result_complete");
    EXPECT_EQ(towerResult(player, 1, 1e15), "tower_battle_result_complete");
    // The cut that 1e15 gets is not known here as an exact number, so it is only bounded: above
    // the honest 40000 and below 1e9.
    const double most = damageOf(towerBoard(player, 1), player);
    EXPECT_GT(most, 40000);
    EXPECT_LT(most, 1e9);
    EXPECT_EQ(towerResult(player, 1, 100), "tower_battle_result_complete");
    EXPECT_EQ(towerResult(player, 1, 100), "no_entries_left");
    EXPECT_EQ(damageOf(towerBoard(player, 1), player), most);
    EXPECT_EQ(damageOf(towerBoard(player, 2), player), -1);
    // Entries are counted for each tower apart, so the third still takes a result after the first
    // has none left.
    EXPECT_EQ(towerResult(player, 3, 900), "tower_battle_result_complete");
    EXPECT_EQ(damageOf(towerBoard(player, 3), player), 900);
}

/// A server from before the towers counted their results apart from the boards: what a player spent of the day stays
/// spent on the server that takes its database, and a day before counts for nothing.
TEST_F(RaidTest, ATowersResultsSpentOnAnOlderServerStaySpentForTheDay) {
    const Player player = playerAt(50);
    const int perDay = kCatalog.raids.towerDailyResults;
    // Yesterday's result is in the second tower and today's are all in the first, so that after
    // the upgrade the first must be full and the second must still have its whole day.
    now -= kDay;
    ASSERT_EQ(towerResult(player, 2, 900), "tower_battle_result_complete");
    now += kDay;
    for (int result = 0; result < perDay; ++result) {
        ASSERT_EQ(towerResult(player, 1, 900), "tower_battle_result_complete");
    }
    // The server is let go before its file is opened here, so that it does not run on a schema
    // that changes under it.
    server.reset();
    SQLite::Database(databaseFile.string(), SQLite::OPEN_READWRITE)
        .exec(
            "DROP TABLE tower_entry; DROP VIEW guild_player; ALTER TABLE account DROP COLUMN connected; "
            "PRAGMA user_version = 26");
    // Named in full because this class's own start, which takes a player and a raid, hides the
    // fixture's.
    ServerTest::start();
    EXPECT_EQ(towerResult(player, 1, 900), "no_entries_left");
    for (int result = 0; result < perDay; ++result) {
        EXPECT_EQ(towerResult(player, 2, 900), "tower_battle_result_complete") << result;
    }
    EXPECT_EQ(damageOf(towerBoard(player, 1), player), 900);
}

TEST_F(RaidTest, TheBoardsHoldMadeRivalsOfTheirLevelsBestFirstWithRoomForThePlayers) {
    const Player player = playerAt(100);
    for (int kind = 1; kind <= 3; ++kind) {
        for (const Json::Value& list : {raidBoard(player, kind), towerBoard(player, kind)}) {
            // From 10 to 49 entries. The player has sent no result, so these are the rivals alone.
            ASSERT_THAT(list.size(), testing::AllOf(testing::Ge(10u), testing::Lt(50u))) << kind;
            for (Json::ArrayIndex i = 1; i < list.size(); ++i) {
                EXPECT_GE(list[i - 1]["damage"].asDouble(), list[i]["damage"].asDouble());
            }
            // The list runs from best to worst, so a last entry above zero means that all of them
            // are.
            EXPECT_GT(list[list.size() - 1]["damage"].asDouble(), 0);
        }
        for (const auto& entry : raidBoard(player, kind)) {
            // Raids are numbered from 1 and the catalog's list from 0, hence the minus one.
            EXPECT_GE(entry["user_level"].asInt(), kCatalog.raids.raids[kind - 1].unlockLevel) << kind;
            EXPECT_LE(entry["user_level"].asInt(), kCatalog.raids.raids[kind - 1].rivals.highestLevel) << kind;
        }
    }
    // The day's damage of a rival stays put for the day, and changes the next.
    const Json::Value today = raidBoard(player, 1);
    EXPECT_EQ(raidBoard(player, 1), today);
    now += kDay;
    EXPECT_NE(raidBoard(player, 1), today);
}

TEST_F(RaidTest, ATowersBoardShowsAHeroAmongRivalsOfLevelsNearHisWhoDealSomeMoreSomeLess) {
    // What the game's heroes of levels 60 and 100, of the gear that such a hero has, dealt in each tower as they fell.
    const struct {
        int tower;
        int level;
        double dealt;
    } heroes[] = {{1, 60, 94'331},   {1, 100, 168'697}, {2, 60, 115'222},
                  {2, 100, 194'608}, {3, 60, 18'102},   {3, 100, 36'018}};
    constexpr int kNear = 25;
    for (const auto& [tower, level, dealt] : heroes) {
        SCOPED_TRACE(fmt::format("tower {}, level {}", tower, level));
        std::vector<double> near;
        for (const auto& entry : towerBoard(playerAt(level), tower)) {
            // For a hero of level 60 these are the rivals of levels 35 to 85, for one of level 100
            // those of 75 to 125.
            if (std::abs(entry["user_level"].asInt() - level) <= kNear) near.push_back(entry["damage"].asDouble());
        }
        // Stops the test here if too few are near: one must lie below the hero and another above,
        // and the smallest of an empty list is undefined.
        ASSERT_GE(near.size(), 2u);
        EXPECT_LT(std::ranges::min(near), dealt);
        EXPECT_GT(std::ranges::max(near), dealt);
    }
}

TEST_F(RaidTest, ForgedReplayedAndGarbageRequestsChangeNothing) {
    const Player victim = playerAt(120), impostor = playerAt(120);
    const Json::Value boss = start(victim, 2);
    // The victim's name with the impostor's identifier: each exists, but they do not belong
    // together.
    const Player forged{victim.name, impostor.uuid};
    const std::string raidBody =
        fmt::format("&raid_mon_type=2&raid_type=2&raid_mon_id={}&damage=90000", boss["mon_id"].asInt());
    const std::pair<const char*, std::string> requests[] = {
        {"get_raid_monster_info.php", raidBody},
        {"raid_battle_result.php", kRaidKey + raidBody},
        {"tower_battle_result.php", kTowerKey + "&tower_type=2&damage=90000"},
        {"rank_list_raid.php", raidBody},
        {"rank_list_tower.php", "&tower_type=2"}};
    for (const auto& [script, body] : requests) {
        const std::string refusal = post(script, forged.form() + body);
        EXPECT_THAT(refusal, AnyOf("not_useing_name_uuid", "post_no_data")) << script;
        // Quotes meant to turn a query's condition true must get the very refusal that the
        // mismatched pair got.
        EXPECT_EQ(post(script, "user_name=' OR ''='&user_uuid=' OR ''='" + body), refusal) << script;
        EXPECT_EQ(post(script, victim.form() + "&%zz=1"), "HTTP 400") << script;
    }
    // Another player's start is not his to settle.
    EXPECT_EQ(raidResult(impostor, 2, boss, 90000), "no_battle_to_settle");
    // In turn: a wrong key, a raid that does not exist, a boss that is no number, and damage that
    // is negative, not a number, or too large for a double.
    for (const std::string& garbage :
         {std::string("&result_key=wrongwrongx&raid_type=2&raid_mon_id=1&damage=1"), kRaidKey + "&raid_type=9",
          kRaidKey + "&raid_type=2&raid_mon_id=x&damage=1", kRaidKey + "&raid_type=2&raid_mon_id=1&damage=-5",
          kRaidKey + "&raid_type=2&raid_mon_id=1&damage=nan", kRaidKey + "&raid_type=2&raid_mon_id=1&damage=1e999"}) {
        EXPECT_THAT(post("raid_battle_result.php", victim.form() + garbage), AnyOf("HTTP 400", "Error(Not found key)"))
            << garbage;
    }
    EXPECT_EQ(post("tower_battle_result.php", victim.form() + kTowerKey + "&tower_type=0&damage=5"), "HTTP 400");
    EXPECT_EQ(post("tower_battle_result.php", victim.form() + kRaidKey + "&tower_type=1&damage=5"),
              "Error(Not found key)");
    EXPECT_EQ(post("rank_list_raid.php", victim.form() + "&raid_mon_type=4"), "HTTP 400");
    EXPECT_EQ(post("get_raid_monster_info.php", victim.form() + "&raid_mon_type=-1"), "HTTP 400");

    EXPECT_EQ(damageOf(raidBoard(victim, 2), victim), -1);
    EXPECT_EQ(damageOf(raidBoard(impostor, 2), impostor), -1);
    EXPECT_EQ(damageOf(towerBoard(victim, 1), victim), -1);
    // The start awaits its own result still, which counts once.
    EXPECT_EQ(raidResult(victim, 2, boss, 90000), "raid_battle_result_complete");
    // The start made at the top of the test outlived every refusal above, and is spent by this one
    // result.
    EXPECT_EQ(raidResult(victim, 2, boss, 90000), "no_battle_to_settle");
    EXPECT_EQ(damageOf(raidBoard(victim, 2), victim), 90000);
}

TEST_F(RaidTest, TwoPlayersShareABoardOnWhichEachResultArrivesOnceThroughARestart) {
    const Player first = playerAt(120), second = playerAt(120);
    const Json::Value firstBoss = start(first, 1);
    ASSERT_EQ(raidResult(first, 1, firstBoss, 5000), "raid_battle_result_complete");

    // The second player's battle is under way when the server stops.
    const Json::Value secondBoss = start(second, 1);
    ServerTest::start();
    // The first player's own start is settled already, so taking this result would mean drawing on
    // the other player's open one.
    EXPECT_EQ(raidResult(first, 1, secondBoss, 9000), "no_battle_to_settle") << "not his start";
    EXPECT_EQ(raidResult(second, 1, secondBoss, 6000), "raid_battle_result_complete");
    EXPECT_EQ(raidResult(second, 1, secondBoss, 6000), "no_battle_to_settle");
    // A settled start stays settled through the restart, or the replay would be paid again.
    EXPECT_EQ(raidResult(first, 1, firstBoss, 5000), "no_battle_to_settle");

    for (const Player& viewer : {first, second}) {
        const Json::Value list = raidBoard(viewer, 1);
        EXPECT_EQ(damageOf(list, first), 5000) << viewer.name;
        EXPECT_EQ(damageOf(list, second), 6000) << viewer.name;
    }
}

}  // namespace
