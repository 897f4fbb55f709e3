#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

/// What a guild may hold and earn. The member limit and the level table are the game's own: it shows both.
namespace server::guild_rules {

/// The schema's index of the guilds with room writes the member limit too: a new limit takes a migration.
constexpr int kMemberLimit = 10;

/// The guild experience at which each level starts, from level 1; past the last a guild stays at the top level.
constexpr std::array<std::int64_t, 20> kLevelStarts{0,     1000,   3000,   5000,   7000,   10000, 15000,
                                                    20000, 30000,  40000,  50000,  60000,  70000, 80000,
                                                    90000, 100000, 120000, 140000, 160000, 180000};

constexpr int levelOf(std::int64_t exp) {
    return static_cast<int>(std::ranges::upper_bound(kLevelStarts, exp) - kLevelStarts.begin());
}

/// The marks that the mark picker offers, numbered from 1.
constexpr int kMarks = 100;
/// The notice box takes this many characters.
constexpr std::size_t kNoticeLetters = 100;
/// The guild-entry box asks for more than this many bytes of a name.
constexpr std::size_t kFewestNameBytes = 5;

/// What a check-in earns the member and his guild, and a guild-boss clear for each step of its difficulty.
constexpr int kAttendancePoints = 10;
constexpr int kClearPointsPerDifficulty = 10;
constexpr int kHardestBoss = 10;
/// Three guild bosses, each with the two entries that the game refills a day.
constexpr int kBossEntriesADay = 3 * 2;

/// The longest list of guilds that the server sends: the recommended guilds, and the ranking's places.
constexpr int kListedGuilds = 20;
constexpr std::size_t kCodeLength = 10;

}  // namespace server::guild_rules
