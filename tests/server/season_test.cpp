// The ladders across the turn of a season: what every reply says of the standings, the lists and the rewards.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/mman.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include "server/call.h"
#include "server/catalog.h"
#include "server/database.h"
#include "server/standings.h"
#include "server_fixture.h"

namespace {

const server::Catalog kCatalog = server::Catalog::builtIn(ZARVOLUN_ASSETS_DIR);
const std::string kResultKey = std::string("&result_key=") + online_settings::kPvpResultKey;
const std::string kLadderBody = "&user_level=30&attack_power=5000&attack_power_max=6000";
constexpr const char* kRepliesFile = "tests/server/fixtures/season_replies.txt";

constexpr const char* kOwnStandings[] = {"my_pvp_ranking_info.php", "my_pvp_infinity_ranking_info.php",
                                         "my_pvp_mirror_ranking_info.php"};
constexpr const char* kLists[] = {"rank_list_pvp.php", "rank_list_pvp_infinity.php", "rank_list_pvp_mirror.php"};

class SeasonTest : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        // The same made rivals, names and chances on every run, so that every reply can be compared with the
        // replies kept.
        server.reset();
        std::filesystem::remove(databaseFile);
        start(kSeed);
        now += kDay;  // A Monday: the season begins.
    }

    void nextSeason() { now += kCatalog.ladders.seasonDays * kDay; }

    /// Wins on the endless ladder, each against the next one offered, and starts whose results never come.
    void endless(const Player& player, int wins, int losses = 0) {
        for (int duel = 0; duel < wins + losses; ++duel) {
            post("get_pvp_infinity_user_info.php", player.form() + "&pvp_user_name=");
            ASSERT_EQ(post("pvp_infinity_battle_start.php", player.form() + kLadderBody), "pvp_infinity_battle_start");
            if (duel < wins) post("pvp_infinity_battle_result.php", player.form() + kResultKey);
        }
    }

    void mirror(const Player& player, int wins, int losses = 0) {
        for (int duel = 0; duel < wins + losses; ++duel) {
            ASSERT_EQ(post("pvp_mirror_battle_start.php", player.form() + kLadderBody), "pvp_mirror_battle_start");
            if (duel < wins) post("pvp_mirror_battle_result.php", player.form() + kResultKey);
        }
    }

    /// A 1:1 duel against the opponent found, won or reported lost.
    void duel(const Player& player, bool won) {
        post("get_pvp_user_info.php", player.form() + "&pvp_user_name=");
        ASSERT_EQ(post("pvp_battle_start.php", player.form()), "pvp_battle_start");
        if (won) {
            post("pvp_battle_result.php", player.form() + kResultKey);
        } else {
            post("pvp_rank_update.php", player.form() + "&pvp_result=0");
        }
    }

    /// Each player's own standings and mail, the sheet of a player shown as an opponent, and every list when asked.
    void keepEverything(const std::string& when, const std::vector<std::pair<std::string, Player>>& players,
                        bool lists = false) {
        for (const char* list : kLists) {
            if (lists) keep(when, list, "", post(list, players.front().second.form()));
        }
        keepSheet(when);
        for (const auto& [who, player] : players) {
            for (const char* own : kOwnStandings) keep(when, own, who, post(own, player.form()));
            keep(when, "post_get_list.php", who, post("post_get_list.php", player.form()));
        }
    }

    /// The two tied players are stronger than any made rival, so that each can meet only the other.
    void makeStrongest(const std::vector<Player>& players) {
        for (const Player& player : players) post("my_pvp_ranking_info.php", player.form());
        server::Database database(databaseFile);
        for (const Player& player : players) {
            database.change(
                "UPDATE rival SET power = 9e12, snapshot = (SELECT snapshot FROM rival WHERE account IS NULL LIMIT 1) "
                "WHERE account = (SELECT id FROM account WHERE name = ?)",
                player.name);
        }
        strongest = players.front();
    }

    void keepSheet(const std::string& when) {
        keep(when, "get_pvp_user_info.php", "tied-first",
             post("get_pvp_user_info.php", strongest.form() + "&pvp_user_name="));
    }

    void keep(const std::string& when, const std::string& script, const std::string& who, const std::string& reply) {
        replies << when << ' ' << script << ' ' << who << ": " << reply << '\n';
    }

    static constexpr std::uint64_t kSeed = 33;
    std::ostringstream replies;
    Player strongest;
};

/// A table of players across two turns: one who only looked, a made rival at his seed points, one who fought in the
/// first season only, one in both, one who comes in the second, and two whose points and wins are tied. Every reply
/// is the one that the server gave when a season's turn rewrote every standing.
TEST_F(SeasonTest, EveryStandingListAndRewardAcrossTwoTurnsIsAsTheServerAlwaysAnsweredIt) {
    const Player looker = newPlayer(), once = playerAt(40), both = playerAt(60), tiedFirst = playerAt(90),
                 tiedSecond = playerAt(90);
    const std::string anyLadder = looker.form();
    makeStrongest({tiedFirst, tiedSecond});
    for (const char* own : kOwnStandings) post(own, looker.form());
    endless(once, 12, 3);
    mirror(once, 4, 2);
    duel(once, true);
    duel(once, false);
    endless(both, 6, 1);
    mirror(both, 2);
    for (const Player& tied : {tiedFirst, tiedSecond}) {
        endless(tied, 25);
        mirror(tied, 8);
        duel(tied, true);
    }
    endless(tiedSecond, 0, 1);
    std::vector<std::pair<std::string, Player>> players = {
        {"looker", looker}, {"once", once}, {"both", both}, {"tied-first", tiedFirst}, {"tied-second", tiedSecond}};
    keepEverything("first-season", players);

    nextSeason();
    // The opponent's sheet comes before any request that turns the season.
    keepSheet("before-the-turn");
    keep("the-turn", "rank_list_pvp_infinity.php", "", post("rank_list_pvp_infinity.php", anyLadder));
    keepEverything("turned", players, true);

    const Player late = playerAt(20);
    players.emplace_back("late", late);
    endless(both, 3, 2);
    mirror(both, 1, 1);
    duel(both, true);
    endless(late, 4);
    endless(tiedFirst, 0, 1);
    keep("second-season", "get_pvp_infinity_user_info.php", "late",
         post("get_pvp_infinity_user_info.php", late.form() + "&pvp_user_name="));
    keepEverything("second-season", players, true);

    nextSeason();
    keep("the-second-turn", "my_pvp_mirror_ranking_info.php", "late",
         post("my_pvp_mirror_ranking_info.php", late.form()));
    keepEverything("turned-again", players, true);
    endless(once, 2);
    keepEverything("third-season", players);

    std::ifstream kept(kRepliesFile);
    ASSERT_TRUE(kept) << "run from the project's root";
    std::stringstream expected;
    expected << kept.rdbuf();
    if (expected.str() != replies.str()) {
        const auto given = folder.parent_path() / "season_replies.given.txt";
        std::ofstream(given) << replies.str();
        std::istringstream want(expected.str()), got(replies.str());
        std::string wanted, had;
        int line = 0, differing = 0;
        while (static_cast<bool>(std::getline(want, wanted)) | static_cast<bool>(std::getline(got, had))) {
            ++line;
            if (wanted != had && ++differing <= 5) {
                ADD_FAILURE() << "line " << line << "\nkept:  " << wanted << "\ngiven: " << had;
            }
            wanted.clear();
            had.clear();
        }
        ADD_FAILURE() << "the replies given are in " << given;
    }
}

/// A database of the schema before the standings kept their season, in the season under way, keeps every standing
/// as it was, ranks and sizes among them, and begins the next season from the points that each begins with.
TEST_F(SeasonTest, AnUpgradedDatabaseKeepsItsStandingsAndBeginsTheNextSeasonFromThem) {
    constexpr int kBeforeSeasonsKept = 12;
    struct Kept {
        int points, wins, losses, streak, bestStreak;
    };
    // Two of them tied on points and wins, and a made rival at the top who begins every season far above.
    constexpr Kept kKept[] = {{1300, 9, 2, 3, 5}, {1300, 9, 4, 0, 2}, {980, 1, 6, 0, 1}, {1000, 0, 0, 0, 0}};
    constexpr int kMadeRivalPoints = 2500, kMadeRivalSeed = 5000;
    server.reset();
    std::filesystem::remove(databaseFile);
    {
        server::Database older(databaseFile, server::builtInMigrations().first(kBeforeSeasonsKept));
        older.change("UPDATE season SET number = ?", server::seasonAt(now, kCatalog.ladders));
        for (int player = 1; player <= std::ssize(kKept); ++player) {
            const Kept& kept = kKept[player - 1];
            older.change("INSERT INTO account (id, name, uuid, last_seen) VALUES (?1, ?2, ?3, 0)", player,
                         fmt::format("Kept{}", player), fmt::format("{:032x}", player));
            older.change("INSERT INTO rival (id, account, level, power) VALUES (?1, ?1, 1, 1)", player);
            for (int ladder = 0; ladder < server::kLadderCount; ++ladder) {
                older.change(
                    "INSERT INTO standing (rival, ladder, points, wins, losses, streak, best_streak) "
                    "VALUES (?, ?, ?, ?, ?, ?, ?)",
                    player, ladder, kept.points + ladder, kept.wins, kept.losses, kept.streak, kept.bestStreak);
            }
        }
        older.change("INSERT INTO rival (id, name, level, power, seed_points) VALUES (99, 'Keeper', 1, 1, ?)",
                     kMadeRivalSeed);
        for (int ladder = 0; ladder < server::kLadderCount; ++ladder) {
            older.change("INSERT INTO standing (rival, ladder, points, wins) VALUES (99, ?, ?, 3)", ladder,
                         kMadeRivalPoints);
        }
    }
    start(kSeed);
    const auto own = [&](int player, int ladder) {
        return postForJson(kOwnStandings[ladder], fmt::format("user_name=Kept{}&user_uuid={:032x}", player, player));
    };
    const auto count = [&](const std::string& sql) { return server::Database(databaseFile).number(sql.c_str()); };
    for (int ladder = 0; ladder < server::kLadderCount; ++ladder) {
        for (int player = 1; player <= std::ssize(kKept); ++player) {
            const Kept& kept = kKept[player - 1];
            const Json::Value standing = own(player, ladder);
            EXPECT_EQ(standing["rank_point"], kept.points + ladder) << player;
            EXPECT_EQ(standing["win"], kept.wins) << player;
            EXPECT_EQ(standing["lose"], kept.losses) << player;
            EXPECT_EQ(standing["suc_win"], kept.streak) << player;
            EXPECT_EQ(standing["suc_win_max"], kept.bestStreak) << player;
            EXPECT_EQ(standing["my_pvp_rank"],
                      1 + count(fmt::format("SELECT count(*) FROM standing WHERE ladder = {0} AND (points > {1} OR "
                                            "points = {1} AND wins > {2})",
                                            ladder, kept.points + ladder, kept.wins)))
                << player;
            EXPECT_EQ(standing["total_pvp_count"],
                      count(fmt::format("SELECT count(*) FROM standing WHERE ladder = {}", ladder)));
        }
        const Json::Value top = postForJson(kLists[ladder], "user_name=Kept1&user_uuid=" + fmt::format("{:032x}", 1));
        const Json::Value first = top.begin()->operator[](0);
        EXPECT_EQ(first["user_name"], "Keeper");
        EXPECT_EQ(first["rank_point"], kMadeRivalPoints);
        EXPECT_EQ(first["win"], 3);
    }

    // Beginning points that the server's tables no longer give are written again as it starts.
    server.reset();
    {
        server::Database database(databaseFile);
        database.change("UPDATE season SET start_points = 900");
        database.change("UPDATE standing SET fresh = 900 WHERE rival IN (SELECT id FROM rival WHERE account > 0)");
    }
    start(kSeed);
    nextSeason();
    for (int ladder = 0; ladder < server::kLadderCount; ++ladder) {
        const Json::Value top = postForJson(kLists[ladder], "user_name=Kept1&user_uuid=" + fmt::format("{:032x}", 1));
        const Json::Value first = top.begin()->operator[](0);
        EXPECT_EQ(first["user_name"], "Keeper");
        EXPECT_EQ(first["rank_point"], kMadeRivalSeed) << "a made rival begins at his seed";
        EXPECT_EQ(first["win"], 0);
        for (int player = 1; player <= std::ssize(kKept); ++player) {
            const Json::Value standing = own(player, ladder);
            EXPECT_EQ(standing["rank_point"], kCatalog.ladders.startPoints) << player;
            EXPECT_EQ(standing["win"], 0) << player;
            EXPECT_EQ(standing["lose"], 0) << player;
            EXPECT_EQ(standing["suc_win_max"], 0) << player;
        }
    }
    server::Database database(databaseFile);
    for (int ladder = 1; ladder < server::kLadderCount; ++ladder) {
        auto paidInTurn = database.query(
            "SELECT group_concat(name) FROM (SELECT DISTINCT account.name FROM mail JOIN account ON account.id = "
            "mail.account WHERE title = ? ORDER BY list_no)",
            kCatalog.ladders.rewardTitles[ladder]);
        ASSERT_TRUE(paidInTurn.executeStep());
        EXPECT_EQ(paidInTurn.getColumn(0).getString(), "Kept1,Kept2,Kept4,Kept3")
            << "the upgraded season is paid by its ranks, ties by who came first";
    }
}

/// The turn of a season, killed at one statement after another, leaves the database as it was: the next request
/// turns it whole and pays the season's rewards once.
TEST_F(SeasonTest, ATurnKilledBetweenItsStatementsPaysItsRewardsOnceAfterwards) {
    const Player first = playerAt(90), second = playerAt(90);
    endless(first, 3);
    mirror(second, 2);
    nextSeason();
    server.reset();
    const std::string kRewards = "SELECT count(*) FROM mail WHERE title LIKE '%season reward'";
    const auto count = [&](const std::string& sql) { return server::Database(databaseFile).number(sql.c_str()); };
    const std::int64_t season = count("SELECT number FROM season");
    ASSERT_EQ(count(kRewards), 0);

    // Each connection that the turn opens counts its statements, and the process dies at the one chosen.
    static int* statementsRun;
    static int killedAt;
    statementsRun =
        static_cast<int*>(::mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(statementsRun, MAP_FAILED);
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(+[](sqlite3* connection, const char**, const void*) {
        sqlite3_trace_v2(
            connection, SQLITE_TRACE_STMT,
            [](unsigned, void*, void*, void*) {
                if (++*statementsRun == killedAt) std::raise(SIGKILL);
                return 0;
            },
            nullptr);
        return SQLITE_OK;
    }));
    const auto turn = [&](int at) {
        const pid_t turning = ::fork();
        if (turning == 0) {
            server::Database database(databaseFile);
            server::CodeMaker codes(kSeed);
            const server::Form form("");
            server::Call call{.form = form,
                              .database = database,
                              .catalog = kCatalog,
                              .codes = codes,
                              .serverTime = now,
                              .playerTime = now,
                              .isPrivate = false};
            *statementsRun = 0;
            killedAt = at;
            SQLite::Transaction transaction = database.begin();
            server::openSeason(call);
            transaction.commit();
            std::_Exit(0);
        }
        int status = 0;
        ::waitpid(turning, &status, 0);
        return status;
    };
    // A copy of the database, turned whole, tells how many statements the turn takes.
    const auto untouched = folder / "untouched.db";
    ASSERT_FALSE(std::filesystem::exists(databaseFile.string() + "-wal")) << "the database is whole in its file";
    std::filesystem::copy_file(databaseFile, untouched);
    ASSERT_EQ(turn(0), 0);
    const int statements = *statementsRun;
    ASSERT_GT(statements, 10);
    for (const char* log : {"-wal", "-shm"}) std::filesystem::remove(databaseFile.string() + log);
    std::filesystem::copy_file(untouched, databaseFile, std::filesystem::copy_options::overwrite_existing);
    const std::string kTurned =
        "SELECT (SELECT number FROM season) * 1000000 + (SELECT count(*) FROM mail WHERE title LIKE '%season reward')";
    // A statement that made any of the turn last would show at every kill after it: each of the last statements, and
    // some before them, are enough.
    constexpr int kEveryLast = 32, kBetween = 16;
    for (int at = 1; at <= statements; at += at < statements - kEveryLast ? kBetween : 1) {
        const int status = turn(at);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the turn failed at statement " << at;
        ASSERT_EQ(count(kTurned), season * 1000000) << "killed at statement " << at << " of " << statements;
    }
    ASSERT_EQ(turn(statements + 1), 0);
    sqlite3_reset_auto_extension();
    ::munmap(statementsRun, sizeof(int));
    const std::int64_t paid = count(kRewards);
    EXPECT_EQ(count("SELECT number FROM season"), season + 1);
    EXPECT_GT(paid, 0);
    start(kSeed);
    for (const Player& player : {first, second}) {
        EXPECT_EQ(postForJson("my_pvp_infinity_ranking_info.php", player.form())["rank_point"],
                  kCatalog.ladders.startPoints);
    }
    EXPECT_EQ(count(kRewards), paid) << "a season pays once";
}

/// A server started mid-season with other start points, or a made rival's other seed, keeps this season's standings
/// where the turn began them: only the next season begins at the new points.
TEST_F(SeasonTest, StartPointsChangedMidSeasonBeginOnlyTheNextSeason) {
    const Player player = playerAt(30);
    endless(player, 2);
    nextSeason();
    ASSERT_EQ(postForJson("my_pvp_infinity_ranking_info.php", player.form())["rank_point"],
              kCatalog.ladders.startPoints);
    constexpr int kTurnedAt = 900, kMadeRivalTurnedAt = 987654;
    server.reset();
    std::int64_t madeRival = 0;
    {
        // As if the turn had been made by a server whose tables gave other points.
        server::Database database(databaseFile);
        database.change("UPDATE season SET start_points = ?", kTurnedAt);
        database.change("UPDATE standing SET fresh = ? WHERE rival IN (SELECT id FROM rival WHERE account > 0)",
                        kTurnedAt);
        madeRival = database.number(
            "SELECT rival FROM standing JOIN rival ON rival.id = standing.rival WHERE account IS NULL AND ladder = 1 "
            "AND season < (SELECT number FROM season) LIMIT 1");
        ASSERT_GT(madeRival, 0);
        database.change("UPDATE standing SET fresh = ? WHERE rival = ? AND ladder = 1", kMadeRivalTurnedAt, madeRival);
    }
    start(kSeed);
    const auto topOfList = [&] { return (*postForJson(kLists[1], player.form()).begin())[0]; };
    EXPECT_EQ(postForJson("my_pvp_infinity_ranking_info.php", player.form())["rank_point"], kTurnedAt);
    EXPECT_EQ(topOfList()["rank_point"], kMadeRivalTurnedAt);
    nextSeason();
    EXPECT_EQ(postForJson("my_pvp_infinity_ranking_info.php", player.form())["rank_point"],
              kCatalog.ladders.startPoints);
    EXPECT_LT(topOfList()["rank_point"].asInt(), kMadeRivalTurnedAt);
}

/// A ladder script sent in nobody's name, or with a body that is no form of the game's, is refused as before, and
/// turns no season.
TEST_F(SeasonTest, AForgedOrGarbledLadderRequestIsRefusedAndTurnsNoSeason) {
    const Player player = playerAt(30);
    endless(player, 2);
    nextSeason();
    const std::string forged = "user_name=" + player.name + "&user_uuid=" + std::string(32, '0');
    const std::string garbled = "user_name=%ZZ%&user_uuid=&&==&pvp_result=yes";
    const std::tuple<const char*, std::string, const char*> refused[] = {
        {"my_pvp_infinity_ranking_info.php", forged, "post_no_data"},
        {"rank_list_pvp_infinity.php", forged, "post_no_data"},
        {"rank_list_pvp_mirror.php", garbled, "HTTP 400"},
        {"pvp_infinity_battle_start.php", forged + kLadderBody, "not_useing_name_uuid"},
        {"pvp_infinity_battle_result.php", forged + kResultKey, "not_useing_name_uuid"},
        {"pvp_infinity_battle_result.php", player.form() + "&result_key=forged", "Error(Not found key)"},
        {"pvp_rank_update.php", garbled, "HTTP 400"},
        {"get_pvp_infinity_user_info.php", garbled, "HTTP 400"},
    };
    const std::int64_t season = server::Database(databaseFile).number("SELECT number FROM season");
    for (const auto& [script, body, refusal] : refused) EXPECT_EQ(post(script, body), refusal) << script << ' ' << body;
    EXPECT_EQ(server::Database(databaseFile).number("SELECT number FROM season"), season);
    EXPECT_EQ(postForJson("my_pvp_infinity_ranking_info.php", player.form())["win"], 0);
    EXPECT_EQ(server::Database(databaseFile).number("SELECT number FROM season"), season + 1);
}

}  // namespace
