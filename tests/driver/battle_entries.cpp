/*
 * Tables the battles with the scripts that reach them, and reads from the local server's SQLite
 * file what their reported results have left there. A script is text for the driver, run from the
 * hub; the member of the save named beside it shows whether the battle was paid for, and the
 * result texts show when it is over. The queries find a player by account name, going through
 * `rival` to the table that holds the figure. Each opens the file anew, so the server has to be
 * stopped first.
 */
#include "driver/battle_entries.h"

#include <array>
#include <filesystem>

#include "server/database.h"

namespace driver {
namespace {

/// Tuesday morning, the day of the second weekly boss.
constexpr std::int64_t kTuesday = 1'798'502'400;
// `Game::until` parts these at the bars and is content with any one. Captions and picture names
// can mix, since `Game::sees` looks for both.
constexpr std::string_view kResults = "Victory|Defeat|Defeated|defeat.png|stage_clear.png|Stage Clear";

// The order is the order of play, with the free road first, whose empty `entry` leaves it without
// a script. Taps by coordinates hit whatever stands there, so they follow a wait that lets the
// screen or list settle. `ladder` is set only for the duels: 0, 1 and 2 are the numbers that
// `winsOnServer` looks up.
constexpr std::array kModes{
    BattleEntry{.name = "road", .player = Player::Mid},
    BattleEntry{.name = "boss",
                .player = Player::Mid,
                .entry = R"(tap "Bosses"
wait 1
tap 216 336
wait 0.5
tap "Start"
)",
                .entryKey = "boss_count_00",
                .resultTexts = kResults},
    BattleEntry{.name = "weekly boss",
                .player = Player::Late,
                .clock = kTuesday,
                .entry = R"(tap "Bosses"
wait 1
tap "Weekly"
wait 0.5
tap "Start"
wait 0.5
tap "Start"
)",
                .entryKey = "boss_week_count_01",
                .resultTexts = kResults},
    BattleEntry{.name = "varesh",
                .player = Player::Fresh,
                .entry = R"(tap "Varesh"
wait 2.5
tap "main_ab_emark.png"
wait 0.5
tap "Start"
)",
                .entryKey = "power_roll",
                .resultTexts = kResults},
    BattleEntry{.name = "duel",
                .player = Player::Late,
                .entry = R"(tap "Arena"
until "Equipment" 3
tap "Fight"
)",
                .entryKey = "pvp_enter_count",
                .resultTexts = "Victory!|Defeat",
                .ladder = 0},
    BattleEntry{.name = "endless duel",
                .player = Player::Late,
                .entry = R"(tap "Arena"
until "Equipment" 3
tap "Ladder"
wait 0.5
tap 212 358
)",
                .entryKey = "competition_count_00",
                .resultTexts = "Victory!|Defeat",
                .ladder = 1},
    // The first raid, which opens first.
    BattleEntry{.name = "raid",
                .player = Player::Late,
                .entry = R"(tap "Bosses"
wait 1
tap "Raids"
wait 0.5
tap 212 336
wait 0.5
tap "Start"
)",
                .entryKey = "raid_count_00",
                .resultTexts = kResults},
    BattleEntry{.name = "mirror",
                .player = Player::Mid,
                .entry = R"(tap "Arena"
until "Equipment" 3
tap "Ladder"
wait 0.5
tap 212 266
)",
                .entryKey = "competition_count_01",
                .resultTexts = "Victory!|Defeat",
                .ladder = 2},
    BattleEntry{.name = "tower",
                .player = Player::Mid,
                .entry = R"(tap "Arena"
until "Equipment" 3
tap "Towers"
wait 0.5
tap 212 359
)",
                .entryKey = "competition_count_03",
                .resultTexts = kResults},
    BattleEntry{.name = "guild boss",
                .player = Player::Late,
                .join = R"(tap "Guild"
until "Found a guild" 5
wait 2
tap "Join"
until "Welcome to the guild!" 5
wait 3
key back
wait 1
)",
                .entry = R"(tap "Guild"
wait 3
tap "Bosses"
wait 1
tap 212 281
until "Enter the battle?" 2
wait 0.5
tap "Enter"
)",
                .entryKey = "boss_Guild_count_00",
                .resultTexts = kResults},
};

}  // namespace

std::span<const BattleEntry> battleEntries() {
    // The span views a constant array of static lifetime, so a caller may keep it.
    return kModes;
}

// Wins count only if the standing belongs to the current season: with 5 wins from season 3 while
// `season` says 4, the answer is 0. The two question marks take the name, then the ladder.
int winsOnServer(const std::string& saveDir, const std::string& name, int ladder) {
    server::Database database(std::filesystem::path(saveDir) / "server.sqlite");
    return static_cast<int>(
        database.number("SELECT iif(standing.season = (SELECT number FROM season), wins, 0) FROM standing "
                        "JOIN rival ON rival.id = standing.rival JOIN account ON account.id = rival.account "
                        "WHERE account.name = ? AND standing.ladder = ?",
                        name, ladder));
}

// Adds up the player's entries over all boards. SQLite's `total` gives 0.0 where there are no
// rows, while `sum` would give NULL; it yields a floating-point number, hence the cast.
int boardResultsOnServer(const std::string& saveDir, const std::string& name) {
    server::Database database(std::filesystem::path(saveDir) / "server.sqlite");
    return static_cast<int>(
        database.number("SELECT total(results) FROM board_entry JOIN rival ON rival.id = board_entry.rival "
                        "JOIN account ON account.id = rival.account WHERE account.name = ?",
                        name));
}

// Reads the count as the server stored it, without adding up rows as the boards' query does.
int clearsAwaitedOnServer(const std::string& saveDir, const std::string& name) {
    server::Database database(std::filesystem::path(saveDir) / "server.sqlite");
    return static_cast<int>(
        database.number("SELECT unsettled FROM guild_boss_entry JOIN rival ON rival.id = guild_boss_entry.rival "
                        "JOIN account ON account.id = rival.account WHERE account.name = ?",
                        name));
}

}  // namespace driver
