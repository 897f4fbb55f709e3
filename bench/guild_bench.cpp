// The guild lists of a server with many guilds, asked over loopback as the game asks.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <httplib.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "server/database.h"
#include "server/local_server.h"

namespace {

constexpr int kMembersPerGuild = 5;
constexpr std::size_t kShortestReply = 20;

/// `guilds` guilds of five players each, some open and some not, made by hand since the scripts would take minutes
/// for as many; player 1 is in none.
std::filesystem::path databaseOf(int guilds) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / fmt::format("zarvolun-guild-bench-{}-{}.db", ::getpid(), guilds);
    std::filesystem::remove(file);
    server::Database database(file);
    std::mt19937 chance(guilds);
    std::uniform_int_distribution exp(0, 200'000), coin(0, 1);
    SQLite::Transaction transaction = database.begin();
    database.change("INSERT INTO account (id, name, uuid, last_seen) VALUES (1, 'P1', ?, 0)",
                    fmt::format("{:032x}", 1));
    database.change("INSERT INTO rival (id, account, level, power) VALUES (1, 1, 60, 1000)");
    int player = 1;
    for (int guild = 1; guild <= guilds; ++guild) {
        const int master = player + 1;
        for (int member = 0; member < kMembersPerGuild; ++member) {
            ++player;
            database.change("INSERT INTO account (id, name, uuid, last_seen) VALUES (?1, ?2, ?3, 0)", player,
                            fmt::format("P{}", player), fmt::format("{:032x}", player));
            database.change("INSERT INTO rival (id, account, level, power) VALUES (?1, ?1, 60, 1000)", player);
        }
        database.change(
            "INSERT INTO guild (id, code, name, master, exp, join_free, join_open, founded) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, 0)",
            guild, fmt::format("G{}", guild), fmt::format("Guild{}", guild), master, exp(chance), coin(chance),
            coin(chance));
        for (int member = master; member <= player; ++member) {
            database.change("INSERT INTO guild_member (rival, guild, joined, contribution) VALUES (?, ?, ?, ?)", member,
                            guild, member, exp(chance) / kMembersPerGuild);
        }
    }
    transaction.commit();
    return file;
}

/// Asks as player `asking` of the database, sending `extra` after his name and identifier.
void guildRequest(benchmark::State& state, const char* script, int asking, const std::string& extra) {
    const int guilds = static_cast<int>(state.range(0));
    const std::filesystem::path file = databaseOf(guilds);
    {
        const server::LocalServer server({.databaseFile = file, .pack = ZARVOLUN_ASSETS_DIR});
        const std::string url = server.url();
        httplib::Client client(url.substr(0, url.size() - 1));
        client.set_keep_alive(true);
        client.set_tcp_nodelay(true);
        const std::string body = fmt::format("user_name=P{}&user_uuid={:032x}{}", asking, asking, extra);
        const auto ask = [&] {
            const auto reply = client.Post(fmt::format("/guild/{}", script), body, "application/x-www-form-urlencoded");
            return reply && reply->status == 200 && reply->body.size() >= kShortestReply;
        };
        for (auto _ : state) {
            if (!ask()) return state.SkipWithError("the server did not answer with a list");
        }
    }
    std::filesystem::remove(file);
}

void guildRecommendList(benchmark::State& state) {
    guildRequest(state, "guild_recommend_list.php", 1, "");
}
BENCHMARK(guildRecommendList)->ArgName("guilds")->Arg(1'000)->Arg(2'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

void guildRankList(benchmark::State& state) {
    guildRequest(state, "guild_rank_list.php", 1, "&guild_name=&guild_id=");
}
BENCHMARK(guildRankList)->ArgName("guilds")->Arg(1'000)->Arg(2'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

/// A member of a guild from the middle asks for his guild and for its members, as the guild hub does at opening.
void guildMemberList(benchmark::State& state) {
    const int middle = static_cast<int>(state.range(0)) / 2;
    guildRequest(state, "guild_member_list.php", middle * kMembersPerGuild,
                 fmt::format("&guild_name=Guild{0}&guild_id=G{0}", middle));
}
BENCHMARK(guildMemberList)->ArgName("guilds")->Arg(1'000)->Arg(2'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

}  // namespace
