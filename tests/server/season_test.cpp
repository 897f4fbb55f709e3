// The ladders across the turn of a season: what every reply says of the standings, the lists and the rewards.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "server/catalog.h"
#include "server/database.h"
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

}  // namespace
