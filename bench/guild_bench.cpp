// The guild lists of a server with many guilds, asked over loopback as the game asks.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <httplib.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <random>

#include "server/database.h"
#include "server/local_server.h"

namespace {

constexpr int kMembersPerGuild = 5;
/// As many as a guild takes, and as many as the recommended list shows.
constexpr int kFullGuild = 10;
constexpr int kListed = 20;
constexpr std::size_t kShortestReply = 20;

/// Makes guilds and their players by hand, since the scripts would take minutes for as many; player 1 is in none.
class Seeding {
public:
    Seeding(server::Database& database, int guilds) : database_(database), chance_(guilds) {
        database.change("INSERT INTO account (id, name, uuid, last_seen) VALUES (1, 'P1', ?, 0)",
                        fmt::format("{:032x}", 1));
        database.change("INSERT INTO rival (id, account, level, power) VALUES (1, 1, 60, 1000)");
    }

    /// A guild of `members` new players, the first its master, of a chance experience unless one is given.
    void addGuild(int guild, int members, int joinFree, int joinOpen, std::optional<int> experience = {}) {
        const int master = player_ + 1;
        for (int member = 0; member < members; ++member) {
            ++player_;
            database_.change("INSERT INTO account (id, name, uuid, last_seen) VALUES (?1, ?2, ?3, 0)", player_,
                             fmt::format("P{}", player_), fmt::format("{:032x}", player_));
            database_.change("INSERT INTO rival (id, account, level, power) VALUES (?1, ?1, 60, 1000)", player_);
        }
        database_.change(
            "INSERT INTO guild (id, code, name, master, exp, join_free, join_open, founded) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, 0)",
            guild, fmt::format("G{}", guild), fmt::format("Guild{}", guild), master, experience.value_or(exp_(chance_)),
            joinFree, joinOpen);
        for (int member = master; member <= player_; ++member) {
            database_.change("INSERT INTO guild_member (rival, guild, joined, contribution) VALUES (?, ?, ?, ?)",
                             member, guild, member, exp_(chance_) / members);
        }
    }

    int coin() { return coin_(chance_); }

private:
    server::Database& database_;
    std::mt19937 chance_;
    std::uniform_int_distribution<int> exp_{0, 200'000}, coin_{0, 1};
    int player_ = 1;
};

/// `guilds` guilds of five players each, some open and some not; or, when `full`, as many open guilds of ten, and
/// after them in the list's order a list's length of guilds with room.
std::filesystem::path databaseOf(int guilds, bool full = false) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       fmt::format("zarvolun-guild-bench-{}-{}-{}.db", ::getpid(), guilds, full);
    std::filesystem::remove(file);
    server::Database database(file);
    SQLite::Transaction transaction = database.begin();
    Seeding seeding(database, guilds);
    for (int guild = 1; guild <= guilds; ++guild) {
        if (full) {
            seeding.addGuild(guild, kFullGuild, seeding.coin(), 1);
        } else {
            const int joinFree = seeding.coin();
            seeding.addGuild(guild, kMembersPerGuild, joinFree, seeding.coin());
        }
    }
    // The guilds with room have the least experience and the highest ids: the list's order puts them last.
    for (int guild = guilds + 1; full && guild <= guilds + kListed; ++guild) {
        seeding.addGuild(guild, kFullGuild - 1, 0, 1, 0);
    }
    transaction.commit();
    return file;
}

/// Asks as player `asking` of the database, sending `extra` after his name and identifier; a reply that does not hold
/// `holding` is not the list.
void guildRequest(benchmark::State& state, const char* script, int asking, const std::string& extra, bool full = false,
                  const std::string& holding = "") {
    const int guilds = static_cast<int>(state.range(0));
    const std::filesystem::path file = databaseOf(guilds, full);
    {
        const server::LocalServer server({.databaseFile = file, .pack = ZARVOLUN_ASSETS_DIR});
        const std::string url = server.url();
        httplib::Client client(url.substr(0, url.size() - 1));
        client.set_keep_alive(true);
        client.set_tcp_nodelay(true);
        const std::string body = fmt::format("user_name=P{}&user_uuid={:032x}{}", asking, asking, extra);
        const auto ask = [&] {
            const auto reply = client.Post(fmt::format("/guild/{}", script), body, "application/x-www-form-urlencoded");
            return reply && reply->status == 200 && reply->body.size() >= kShortestReply &&
                   reply->body.find(holding) != std::string::npos;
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

/// The list reaches the guilds with room only past every full one, and those of the server's own that have room.
void guildRecommendListAmongFull(benchmark::State& state) {
    const auto firstWithRoom = state.range(0) + 1;
    guildRequest(state, "guild_recommend_list.php", 1, "", true, fmt::format(R"("Guild{}")", firstWithRoom));
}
BENCHMARK(guildRecommendListAmongFull)->ArgName("full_guilds")->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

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
