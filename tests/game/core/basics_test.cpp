/*
 * Checks the small helpers of the game's core: number and duration texts, conversions that cannot
 * overflow, random draws and lenient JSON reading. Tests that depend on the time give deviceClock
 * a source of their own and hand it an empty one afterwards, because the source outlives the test
 * that set it. The random tests use a scripted sequence to show how draws are spent, and a seeded
 * one to show what the sequence depends on.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>

#include "game/core/chance.h"
#include "game/core/clock.h"
#include "game/core/json_reader.h"
#include "game/core/numbers.h"
#include "game/core/static_class.h"

namespace {

TEST(Formatting, GroupsDigitsAndSpellsOutDurations) {
    using F = C_STATIC_CLASS;
    // Smaller units are cut off, not rounded: 1'716'690 seconds are 19 days and 75'090 seconds,
    // nearly 21 hours, and still read 19d 20h.
    const std::pair<std::string, const char*> cases[] = {
        {withCommas(1234567), "1,234,567"},
        {withCommas(100000), "100,000"},
        {withCommas(123), "123"},
        {withCommas(-123456), "-123,456"},
        {F::insert_separator_float("1234567.89", ',', 3, 3), "1,234,567.89"},
        {F::intToString(5, 4), "0005"},
        {F::intToString(123, 2), "123"},
        {F::intToTimeFormat(75), "01:15"},
        {F::intToTimeFormat(6000), "100:00"},
        {F::intToTimeFormat1(90061), "25:01:01"},
        {F::intToTimeFormat2(90061), "01d 01:01:01"},
        {F::intToTimeFormat2(0), "00d 00:00:00"},
        // A countdown keeps its field's form up to two digits of its first number, and then turns to days and hours.
        {F::timeLeft(599, F::Countdown::Minutes), "09:59"},
        {F::timeLeft(5999, F::Countdown::Minutes), "99:59"},
        {F::timeLeft(6000, F::Countdown::Minutes), "1h 40m"},
        {F::timeLeft(86399, F::Countdown::Minutes), "23h 59m"},
        {F::timeLeft(1'716'690, F::Countdown::Minutes), "19d 20h"},
        {F::timeLeft(259'193, F::Countdown::Hours), "71:59:53"},
        {F::timeLeft(359'999, F::Countdown::Hours), "99:59:59"},
        {F::timeLeft(360'000, F::Countdown::Hours), "4d 4h"},
        {F::timeLeft(1'802'490, F::Countdown::Hours), "20d 20h"},
        {F::timeLeft(INT_MAX, F::Countdown::Hours), "24855d 3h"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Formatting, TheLocalDateComesFromTheDeviceClock) {
    // A tm counts months from 0 and years from 1900, so 2 and 119 mean March 2019. With tm_isdst
    // at -1, mktime itself works out whether summer time applies.
    std::tm moment{.tm_sec = 7, .tm_min = 5, .tm_hour = 9, .tm_mday = 7, .tm_mon = 2, .tm_year = 119, .tm_isdst = -1};
    deviceClock::setSource([time = std::mktime(&moment)] { return time; });
    EXPECT_EQ(C_STATIC_CLASS::getCurrentDate() + " " + C_STATIC_CLASS::getCurrentTime(), "2019/3/7 9:5:7");
    deviceClock::setSource({});
}

TEST(Numbers, ConversionsSurviveAnyInput) {
    EXPECT_EQ(truncateToInt(-2.9), -2);
    // A plain cast of a value outside the range of int, or of NAN, is undefined behaviour, so the
    // helper has to settle both cases itself.
    EXPECT_EQ(truncateToInt(1e30), INT_MAX);
    EXPECT_EQ(truncateToInt(NAN), 0);
    EXPECT_EQ(saturatingAdd(INT_MIN, -1), INT_MIN);
    EXPECT_EQ(parseInt("99999999999999999999999"), INT_MAX);
    EXPECT_EQ(parseReal("inf"), 0);
}

TEST(Numbers, GrowthWidensASinglePrecisionBase) {
    EXPECT_EQ(growth(1.05f, 0), 1);
    EXPECT_EQ(growth(1.05f, 1), 1);
    // The exponent is one less than the second argument: 3 multiplies twice, 1 not at all, and 0
    // gives 1 as well. The base is widened first, and double{1.05f} is not the same number as
    // 1.05.
    EXPECT_EQ(growth(1.05f, 3), double{1.05f} * double{1.05f});
}

TEST(Chance, AnEmptyRangeStillSpendsItsDraw) {
    // Four calls use up the four numbers in order: 7 and 8 go to the empty ranges, 9 gives 1 + 9 %
    // 10 = 10, and 13 % 10 gives 3. An empty range that skipped its draw would shift the later
    // results.
    ScriptedChance chance{7, 8, 9, 13};
    EXPECT_EQ(chance.below(0), 0);
    EXPECT_EQ(chance.between(5, 2), 5);
    EXPECT_EQ(chance.between(1, 10), 10);
    EXPECT_EQ(chance.below(10), 3);
}

TEST(Chance, TheSequenceDependsOnlyOnTheClockAndTheSalt) {
    const auto draws = [](std::int64_t time, std::uint64_t salt) {
        deviceClock::setSource([time] { return time; });
        SeededChance chance(salt);
        chance.reseed();
        // The clock is put back before the first draw, so the time can reach the numbers only
        // through the seed.
        deviceClock::setSource({});
        std::vector<int> numbers(200);
        for (int& number : numbers) number = chance.between(1, 6);
        return numbers;
    };
    const std::vector<int> numbers = draws(1000, 1);
    EXPECT_EQ(numbers, draws(1000, 1));
    EXPECT_NE(numbers, draws(1001, 1));
    EXPECT_NE(numbers, draws(1000, 2));
    // Two hundred draws must show both ends of the range and nothing outside it.
    EXPECT_EQ(std::set(numbers.begin(), numbers.end()), (std::set{1, 2, 3, 4, 5, 6}));
}

TEST(JsonReader, AnyShapeGivesValuesOrFallbacks) {
    const JsonReader list = JsonReader::parse(R"({"list": [{"n": "12abc"}, 2.7, "true", {"n": "nan"}]})")["list"];
    EXPECT_EQ(list[0]["n"].asInt(), 12);
    EXPECT_EQ(list[1].asInt(), 2);
    EXPECT_TRUE(list[2].asBool());
    // In turn: an index below the start, one past the four elements, a key asked of an array,
    // members of a plain number, and a text with something left after its document.
    for (const JsonReader& absent : {list[-1], list[4], list["n"], list[1]["n"][0], JsonReader::parse("{} x")}) {
        EXPECT_EQ(absent.asInt(-1), -1);
        EXPECT_EQ(absent.asString("none"), "none");
        EXPECT_TRUE(absent.elements().empty());
    }
    // A text that spells nan gives the fallback, though "12abc" above still gives its leading
    // number.
    EXPECT_EQ(list[3]["n"].asReal(-1), -1);
    EXPECT_EQ(list.asString("none"), "none");
}

}  // namespace
