#pragma once

#include <chrono>
#include <cstdint>

/// The server's calendar, in UTC. The game treats any larger number as a new day or month, so neither wraps.
namespace server::calendar {

constexpr std::int64_t kSecondsPerDay = 86400;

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
