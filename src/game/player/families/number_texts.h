// Large amounts as short texts, and the power behind every cost and effect curve.
#pragma once

#include <string>

#include "game/core/numbers.h"

namespace family {

class NumberTexts {
public:
    /// "1.2M"
    static std::string setBigNum1(long double amount);
    /// "1.23 M"; on a Korean device in myriads, with one decimal.
    static std::string setBigNum2(long double amount);
    /// The same with two decimals on a Korean device too.
    static std::string setBigNum3(long double amount);

    /// base^(n - 1)
    static double getDestValue(float base, int n) { return growth(base, n); }
    static std::string getDestString(float base, int n) { return setBigNum2(growth(base, n)); }
};

}  // namespace family
