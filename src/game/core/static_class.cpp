/*
 * Formats numbers, durations and the device's local date and time as display text, without keeping
 * any state. The duration forms build on one another, each splitting off its largest unit and
 * passing the remainder down, and `timeLeft` picks among them by the size of its first number.
 */
#include "game/core/static_class.h"

#include <fmt/format.h>

#include "game/core/clock.h"

namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

std::string twoDigits(int value) {
    return C_STATIC_CLASS::intToString(value, 2);
}

}  // namespace

std::string C_STATIC_CLASS::insert_separator(std::string text, char separator, int groupLength) {
    return insert_separator_float(std::move(text), separator, groupLength, 0);
}

std::string C_STATIC_CLASS::insert_separator_float(std::string text, char separator, int groupLength, int tailLength) {
    if (groupLength < 1 || tailLength < 0) return text;
    const int firstDigit = text.starts_with('-') ? 1 : 0;
    // Works from the right, so insertions do not shift the places still to come. "1234567.89" with
    // a tail of 3 is cut at 4, then at 1: "1,234,567.89". Stopping above `firstDigit` keeps
    // "-123456" from becoming "-,123,456".
    for (int at = static_cast<int>(text.size()) - tailLength - groupLength; at > firstDigit; at -= groupLength) {
        text.insert(text.begin() + at, separator);
    }
    return text;
}

std::string C_STATIC_CLASS::intToString(int value, int width) {
    // The width is a minimum: 7 at width 2 gives "07", while 123 stays whole.
    return fmt::format("{:0>{}}", std::to_string(value), std::max(width, 0));
}

std::string C_STATIC_CLASS::intToTimeFormat(int seconds) {
    // Minutes are not carried into hours: 3661 gives "61:01".
    return twoDigits(seconds / kMinute) + ":" + twoDigits(seconds % kMinute);
}

std::string C_STATIC_CLASS::intToTimeFormat1(int seconds) {
    return twoDigits(seconds / kHour) + ":" + intToTimeFormat(seconds % kHour);
}

std::string C_STATIC_CLASS::intToTimeFormat2(int seconds) {
    return twoDigits(seconds / kDay) + "d " + intToTimeFormat1(seconds % kDay);
}

std::string C_STATIC_CLASS::timeLeft(int seconds, Countdown field) {
    const bool minutes = field == Countdown::Minutes;
    // In a field of minutes, 5999 still reads "99:59", while 6000 reads "1h 40m".
    if ((minutes ? seconds / kMinute : seconds / kHour) < 100) {
        return minutes ? intToTimeFormat(seconds) : intToTimeFormat1(seconds);
    }
    // Only a field of minutes gets here with less than a day, as one of hours has returned below
    // 100 hours.
    if (seconds < kDay) return fmt::format("{}h {:02}m", seconds / kHour, seconds % kHour / kMinute);
    return fmt::format("{}d {}h", seconds / kDay, seconds % kDay / kHour);
}

std::tm C_STATIC_CLASS::getLocalTime() {
    const std::time_t now = deviceClock::now();
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

std::string C_STATIC_CLASS::getCurrentDate() {
    const std::tm local = getLocalTime();
    // `tm_year` counts from 1900 and `tm_mon` from 0.
    return fmt::format("{}/{}/{}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

std::string C_STATIC_CLASS::getCurrentTime() {
    const std::tm local = getLocalTime();
    return fmt::format("{}:{}:{}", local.tm_hour, local.tm_min, local.tm_sec);
}

std::string withCommas(double amount) {
    return C_STATIC_CLASS::insert_separator(fmt::format("{:.0f}", amount));
}
