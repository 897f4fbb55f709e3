// The server's update of a large database to its latest schema, as a server that starts on it makes it before it
// answers anyone: a thousand players (unless told) in the schema of an older server, each with his latest duel on every
// ladder, his latest start of every raid and his latest guild boss entry, and a million kept answers among them (unless
// told). A player's oldest tenth of them (unless told) are his starts, in turn on the three ladders, the three raids
// and the guild boss, the next tenth (unless told) his battles' results, in turn of the duels, the raid, the tower and
// the guild boss, one in five of them refused; the rest are claims that he sent since. Prints how long the update took
// by the clock, how large the database's log grew meanwhile, and what the update wrote on the starts' rows and of the
// taken results' names, so that two servers' updates of the same database can be compared.
#include <fcntl.h>
#include <unistd.h>

#include <fmt/core.h>
#include <CLI/CLI.hpp>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "crowd.h"
#include "log_sizes.h"
#include "server/database.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Settings {
    int players = 1'000;
    int keptAnswers = 1'000'000;
    /// The schema of the older server: the starts kept no names before the eighteenth step.
    int from = 17;
    /// The share of each player's kept answers that are his starts, the oldest, in percent; at least one of each kind.
    int startsPercent = 10;
    /// The share that are his results, after his starts, in percent.
    int resultsPercent = 10;
    /// The database's file is out of the system's memory as the update begins, as after the machine has started.
    bool cold = false;
};

constexpr const char* kLadderStarts[bench::kLadders][2] = {
    {"pvp_battle_start.php", "pvp_battle_start"},
    {"pvp_infinity_battle_start.php", "pvp_infinity_battle_start"},
    {"pvp_mirror_battle_start.php", "pvp_mirror_battle_start"},
};
constexpr int kRaids = 3;
/// The kinds of start in the order that each player's come round: the ladders', the raids', a guild boss entry.
constexpr int kFirstRaidKind = bench::kLadders;
constexpr int kGuildKind = kFirstRaidKind + kRaids;
constexpr int kKinds = kGuildKind + 1;

/// The results' scripts, each with the answer that takes a result and one that refuses it.
constexpr const char* kResults[][3] = {
    {"pvp_battle_result.php", "pvp_battle_result_complete", "no_battle_to_settle"},
    {"pvp_infinity_battle_result.php", "pvp_infinity_battle_result_complete", "no_battle_to_settle"},
    {"pvp_mirror_battle_result.php", "pvp_mirror_battle_result_complete", "no_battle_to_settle"},
    {"raid_battle_result.php", "raid_battle_result_complete", "no_battle_to_settle"},
    {"tower_battle_result.php", "tower_battle_result_complete", "no_entries_left"},
    {"guild/guild_boss_clear.php", "guild_boss_clear_complate", "no_guild_member"},
};
constexpr int kResultKinds = std::size(kResults);

/// A raid start's go-ahead as the server words it, the boss's stats among them.
std::string raidGoAhead(int raid, std::int64_t boss) {
    return fmt::format(
        R"({{"attack_type":{},"ferocity":3,"hp":{},"mon_id":{},"monster_row":{},"mp":1000,"raid_mon_type":{},)"
        R"("toughness":1000}})",
        raid % 5 + 1, 2'500'000 * raid, boss, 157 * raid, raid);
}

/// When each player's last answer came: the same in every run, so that each run makes the same names, and the same
/// digests of the update's; the update reads no clock.
constexpr std::int64_t kNow = 1'767'225'600;

/// Each player's answers come one a minute, up to now; each row of a start holds the latest of its kind.
void fillDatabase(const std::filesystem::path& file, const Settings& settings) {
    server::Database database(file, server::builtInMigrations().first(settings.from));
    bench::addCrowd(database, settings.players);
    SQLite::Transaction transaction = database.begin();
    const int perPlayer = settings.keptAnswers / settings.players;
    const int starts = std::max(kKinds, perPlayer * settings.startsPercent / 100);
    const int results = perPlayer * settings.resultsPercent / 100;
    for (int player = 1; player <= settings.players; ++player) {
        for (int answer = 0; answer < perPlayer; ++answer) {
            const std::int64_t at = kNow - 60 * (perPlayer - answer);
            const std::string name = fmt::format("{}-{}", at, answer);
            if (answer >= starts && answer < starts + results) {
                const int nth = answer - starts;
                const auto& result = kResults[nth % kResultKinds];
                database.change(
                    "INSERT INTO answered_request (account, script, request, reply, at) VALUES (?, ?, ?, ?, ?)", player,
                    result[0], name, nth % 5 == 4 ? result[2] : result[1], at);
                continue;
            }
            const int kind = answer < starts ? answer % kKinds : kKinds;
            // A boss an hour: several of a player's starts of a raid went to the boss that its row holds.
            const std::int64_t boss = at / 3'600;
            const std::string script = kind < kFirstRaidKind ? kLadderStarts[kind][0]
                                       : kind < kGuildKind   ? "get_raid_monster_info.php"
                                       : kind == kGuildKind  ? "guild/guild_boss_enter.php"
                                                             : "post_get_reward.php";
            const std::string reply = kind < kFirstRaidKind ? kLadderStarts[kind][1]
                                      : kind < kGuildKind   ? raidGoAhead(kind - kFirstRaidKind + 1, boss)
                                      : kind == kGuildKind  ? "guild_boss_enter_complate"
                                                            : "500";
            database.change("INSERT INTO answered_request (account, script, request, reply, at) VALUES (?, ?, ?, ?, ?)",
                            player, script, name, reply, at);
            if (answer + kKinds < starts) continue;  // Not the player's latest of its kind.
            if (kind < kFirstRaidKind) {
                database.change(
                    "INSERT INTO duel (rival, ladder, opponent, started, settled) VALUES (?, ?, NULL, ?, 0)", player,
                    kind, at);
            } else if (kind < kGuildKind) {
                database.change("INSERT INTO raid_start (rival, raid, boss, day, starts_today) VALUES (?, ?, ?, ?, 1)",
                                player, kind - kFirstRaidKind + 1, boss, at / 86'400);
            } else if (kind == kGuildKind) {
                database.change(
                    "INSERT INTO guild_boss_entry (rival, guild, day, entered, unsettled) VALUES (?, 1, ?, 1, 1)",
                    player, at / 86'400);
            }
        }
    }
    transaction.commit();
}

std::uintmax_t sizeOf(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    return error ? 0 : size;
}

/// Lets the system drop what it holds of the file in its memory, once it is all on the disk.
void forget(const std::filesystem::path& file) {
    const int descriptor = ::open(file.c_str(), O_RDONLY);
    if (descriptor < 0 || ::fdatasync(descriptor) != 0 || ::posix_fadvise(descriptor, 0, 0, POSIX_FADV_DONTNEED) != 0) {
        throw std::runtime_error("cannot let the system forget " + file.string());
    }
    ::close(descriptor);
}

/// What the update wrote on the starts' rows and of the taken results: how many took a name, and a digest of every
/// row's key and names.
void reportNames(const std::filesystem::path& file) {
    server::Database database = server::Database::reader(file);
    const struct {
        const char* what;
        const char* names;
    } tables[] = {
        {"duels", "SELECT rival, ladder, started_as FROM duel ORDER BY rival, ladder"},
        {"raid starts", "SELECT rival, raid, started_as, go_ahead FROM raid_start ORDER BY rival, raid"},
        {"guild boss entries", "SELECT rival, 0, entered_as FROM guild_boss_entry ORDER BY rival"},
        {"taken results", "SELECT account, 0, request, script FROM taken_result ORDER BY account, script, request"},
    };
    for (const auto& table : tables) {
        auto rows = database.query(table.names);
        std::size_t digest = 0, rowCount = 0, named = 0;
        while (rows.executeStep()) {
            ++rowCount;
            std::string row = fmt::format("{}/{}", rows.getColumn(0).getInt64(), rows.getColumn(1).getInt64());
            for (int column = 2; column < rows.getColumnCount(); ++column) {
                row += "/" + rows.getColumn(column).getString();
            }
            if (rows.getColumn(2).getString() != "") ++named;
            digest = digest * 1'000'003 ^ std::hash<std::string>{}(row);
        }
        fmt::print("{}: {} of {} named, digest {:016x}\n", table.what, named, rowCount, digest);
    }
}

}  // namespace

int main(int argc, char** argv) {
    Settings settings;
    CLI::App commandLine("The server's update of a large database to its latest schema");
    commandLine.add_option("--players", settings.players, "Players with kept answers and starts")
        ->check(CLI::PositiveNumber);
    commandLine.add_option("--kept-answers", settings.keptAnswers, "Kept answers, over all the players")
        ->check(CLI::PositiveNumber);
    commandLine.add_option("--from", settings.from, "The schema's version before the update")
        ->check(CLI::Range(1, static_cast<int>(server::builtInMigrations().size())));
    commandLine
        .add_option("--starts-percent", settings.startsPercent, "The share of each player's answers that are starts")
        ->check(CLI::Range(0, 100));
    commandLine
        .add_option("--results-percent", settings.resultsPercent,
                    "The share of each player's answers that are results, after his starts")
        ->check(CLI::Range(0, 100));
    commandLine.add_flag("--cold", settings.cold, "Update a database that the system holds none of in its memory");
    CLI11_PARSE(commandLine, argc, argv);

    const auto folder = std::filesystem::temp_directory_path() / ("zarvolun-update-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto file = folder / "server.db";
    fillDatabase(file, settings);
    fmt::print(
        "{} players, {} kept answers, {}% of them starts and {}% results, at schema version {}: the database's file "
        "{:.1f} MB\n",
        settings.players, settings.keptAnswers, settings.startsPercent, settings.resultsPercent, settings.from,
        static_cast<double>(sizeOf(file)) / (1 << 20));
    if (settings.cold) forget(file);

    // The log's size, read every millisecond while the update runs.
    std::atomic<bool> updating = true;
    std::uintmax_t largestLog = 0;
    const auto whileUpdating = [&updating] { return updating.load(); };
    std::thread watching([&] {
        const auto log = std::filesystem::path(file.string() + "-wal");
        largestLog = bench::watchLog(log, Clock::now(), std::chrono::milliseconds(1), whileUpdating).largest;
    });
    const auto began = Clock::now();
    {
        server::Database updated(file);
        const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
        updating = false;
        watching.join();
        const auto log = sizeOf(file.string() + "-wal");
        fmt::print("updated to version {} in {:.3f} s; the log's file reached {:.2f} MB, and holds {:.2f} MB after\n",
                   updated.version(), seconds, static_cast<double>(std::max(largestLog, log)) / (1 << 20),
                   static_cast<double>(log) / (1 << 20));
    }
    reportNames(file);
    std::filesystem::remove_all(folder);
}
