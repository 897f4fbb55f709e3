// Turns amounts and durations into the texts that the screens show.
#pragma once

#include <ctime>
#include <string>

#include "game/core/singleton.h"

/// It holds no state, so every operation can also be called on the class.
class C_STATIC_CLASS : public Singleton<C_STATIC_CLASS> {
public:
    // Digit groups: "1234567" becomes "1,234,567".
    [[nodiscard]] static std::string insert_separator(std::string text, char separator = ',', int groupLength = 3);
    /// Leaves the last `tailLength` characters, a decimal point and its decimals, ungrouped.
    [[nodiscard]] static std::string insert_separator_float(std::string text, char separator, int groupLength,
                                                            int tailLength);

    /// Filled with zeros on the left up to the width.
    static std::string intToString(int value, int width = 0);

    // Durations
    /// "01:15"
    static std::string intToTimeFormat(int seconds);
    /// "25:01:01"
    static std::string intToTimeFormat1(int seconds);
    /// "01d 01:01:01"
    static std::string intToTimeFormat2(int seconds);

    // Countdowns
    /// The usual form of a countdown's field: "09:59", or "71:59:53" with hours.
    enum class Countdown { Minutes, Hours };
    /// What is left of a wait, in its field's usual form. One whose first number would run to three digits, as a clock
    /// set far back behind the wait's start leaves weeks, reads in days and hours, "20d 20h", or in a field of minutes
    /// also in hours and minutes, "2h 05m": short enough for the field, and the truth.
    static std::string timeLeft(int seconds, Countdown field);

    // The device's local time
    static std::tm getLocalTime();
    /// "2019/3/7"
    static std::string getCurrentDate();
    /// "9:5:7"
    static std::string getCurrentTime();
};

/// The amount without decimals and with thousands separators: "1,234,567".
std::string withCommas(double amount);
