/*
 * Converts by way of a wider type and clamps before narrowing to int.
 */
#include "game/core/numbers.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

int truncateToInt(double value) {
    // NaN is caught first, since clamp lets it through and casting it to int is undefined.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

int saturatingAdd(int a, int b) {
    return truncateToInt(static_cast<double>(a) + b);
}

int parseInt(const std::string& text) {
    return static_cast<int>(std::clamp<long long>(std::strtoll(text.c_str(), nullptr, 10), INT_MIN, INT_MAX));
}

double parseReal(const std::string& text) {
    const double value = std::strtod(text.c_str(), nullptr);
    return std::isfinite(value) ? value : 0.0;
}

double growth(float base, int level) {
    double product = 1.0;
    // Level 3 multiplies twice, level 1 not at all.
    for (int step = 1; step < level; ++step) product *= base;
    return product;
}
