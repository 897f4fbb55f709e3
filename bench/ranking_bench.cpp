// The rank lists and a player's own standing on a ladder of many players, asked over loopback as the game asks.
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <unistd.h>

#include <fmt/format.h>
#include <atomic>
#include <filesystem>

#include "crowd.h"
#include "server/catalog.h"
#include "server/database.h"
#include "server/local_server.h"

namespace {

constexpr std::size_t kShortestList = 20;

/// A database of `players` accounts, as bench::addCrowd makes them.
std::filesystem::path databaseOf(int players) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / fmt::format("zarvolun-ranking-bench-{}-{}.db", ::getpid(), players);
    std::filesystem::remove(file);
    server::Database database(file);
    bench::addCrowd(database, players);
    return file;
}

void removeDatabase(const std::filesystem::path& file) {
    std::filesystem::remove(file);
    for (const char* journal : {"-wal", "-shm"}) std::filesystem::remove(file.string() + journal);
}

void rankRequest(benchmark::State& state, const char* script, const char* extra) {
    const int players = static_cast<int>(state.range(0));
    const std::filesystem::path file = databaseOf(players);
    {
        const server::LocalServer server({.databaseFile = file, .pack = ZARVOLUN_ASSETS_DIR});
        const std::string url = server.url();
        httplib::Client client(url.substr(0, url.size() - 1));
        client.set_keep_alive(true);
        client.set_tcp_nodelay(true);
        // A player from the middle of the ladder.
        const int asking = players / 2;
        const std::string body = fmt::format("user_name=P{}&user_uuid={:032x}{}", asking, asking, extra);
        const auto ask = [&] {
            const auto reply = client.Post(fmt::format("/{}", script), body, "application/x-www-form-urlencoded");
            return reply && reply->status == 200 && reply->body.size() >= kShortestList;
        };
        // The first request of a season starts every standing anew, once a week; that one is not timed.
        if (!ask()) return state.SkipWithError("the server did not answer with a list");
        for (auto _ : state) {
            if (!ask()) return state.SkipWithError("the server did not answer with a list");
        }
    }
    removeDatabase(file);
}

/// Every rank list and board of the game, and the player's own standings, asked by a player from the middle.
struct RankRequest {
    const char* benchmark;
    const char* script;
    /// The rest of the form, after the player's name and identifier.
    const char* form = "";
};

constexpr RankRequest kRankRequests[] = {
    {"rankList", "rank_list_pvp.php"},
    {"endlessRankList", "rank_list_pvp_infinity.php"},
    {"mirrorRankList", "rank_list_pvp_mirror.php"},
    {"levelRankList", "rank_list_level.php"},
    // The first request of the day also seats the server's rivals on the board, untimed.
    {"raidRankList", "rank_list_raid.php", "&raid_mon_type=1"},
    {"towerRankList", "rank_list_tower.php", "&tower_type=1"},
    {"ownStanding", "my_pvp_ranking_info.php"},
    {"ownEndlessStanding", "my_pvp_infinity_ranking_info.php"},
    {"ownMirrorStanding", "my_pvp_mirror_ranking_info.php"},
    {"ownLevelStanding", "my_level_ranking_info.php", "&user_level=50"},
};

const bool kRankRequestsRegistered = [] {
    for (const RankRequest& request : kRankRequests) {
        benchmark::RegisterBenchmark(request.benchmark, rankRequest, request.script, request.form)
            ->ArgName("players")
            ->Arg(10'000)
            ->Arg(100'000)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

/// The first ladder request of each new season pays the last season's rewards by rank on the two ladders that pay,
/// and starts every standing anew. Each iteration moves the server's clock on by one season and asks once.
void seasonTurn(benchmark::State& state) {
    constexpr std::int64_t kDay = 86400;
    const int players = static_cast<int>(state.range(0));
    const std::filesystem::path file = databaseOf(players);
    const server::Catalog catalog = server::Catalog::builtIn(ZARVOLUN_ASSETS_DIR);
    const std::int64_t season = catalog.ladders.seasonDays * kDay;
    std::atomic<std::int64_t> now = 1'704'024'000;  // The last noon of 2023.
    {
        const server::LocalServer server(
            {.databaseFile = file, .pack = ZARVOLUN_ASSETS_DIR, .clock = [&now] { return now.load(); }});
        const std::string url = server.url();
        httplib::Client client(url.substr(0, url.size() - 1));
        client.set_keep_alive(true);
        client.set_read_timeout(std::chrono::minutes(1));
        const std::string body = fmt::format("user_name=P1&user_uuid={:032x}", 1);
        const auto ask = [&] {
            const auto reply = client.Post("/rank_list_pvp_infinity.php", body, "application/x-www-form-urlencoded");
            return reply && reply->status == 200 && reply->body.size() >= kShortestList;
        };
        // The server's first season only begins; it has nothing to pay for yet.
        if (!ask()) return state.SkipWithError("the server did not answer with a list");
        for (auto _ : state) {
            now += season;
            if (!ask()) return state.SkipWithError("the server did not answer with a list");
        }
    }
    removeDatabase(file);
}
BENCHMARK(seasonTurn)->ArgName("players")->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
