#pragma once

#include <chrono>
#include <cstdint>
#include <limits>

/// The server's calendar, in UTC. The game treats any larger number as a new day or month, so neither wraps.
namespace server::calendar {

constexpr std::int64_t kSecondsPerDay = 86400;

/// The game's longest period, 18,000,000 s (208 days): no wait or end that it stamps runs longer.
constexpr std::int64_t kGamesLongestPeriod = 18'000'000;
/// The latest clock at which the game's stamps, kept as 32-bit ints, can still carry its longest period: 2,129,483,647
/// (June 2037). The game reads a time past it, or of 0 or less, as no time at all, and the server serves at none of
/// these either: a player's own time would stay at it for good (see markSeen).
constexpr std::int64_t kLatestClock = std::numeric_limits<std::int32_t>::max() - kGamesLongestPeriod;

/// Whether a clock can be told: one that the game could keep.
constexpr bool canBeTold(std::int64_t clock) {
    return clock > 0 && clock <= kLatestClock;
}

constexpr std::int64_t dayNumber(std::int64_t now) {
    return now / kSecondsPerDay;
}

constexpr std::int64_t startOfDay(std::int64_t now) {
    return dayNumber(now) * kSecondsPerDay;
}

constexpr std::chrono::sys_days date(std::int64_t now) {
    return std::chrono::sys_days(std::chrono::days(dayNumber(now)));
}

constexpr int monthNumber(std::int64_t now) {
    const std::chrono::year_month_day today(date(now));
    return (static_cast<int>(today.year()) - 1970) * 12 + static_cast<int>(static_cast<unsigned>(today.month()));
}

/// Monday is 1, Sunday 7.
constexpr unsigned weekday(std::int64_t now) {
    return std::chrono::weekday(date(now)).iso_encoding();
}

}  // namespace server::calendar
