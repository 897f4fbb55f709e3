// Conversions between texts, reals and integers that are defined for every input.
#pragma once

#include <string>

/// One percent in single precision. Balance tables and saves rely on its rounding: 1500 at 10% truncates to 149.
inline constexpr double kPercent = 0.01f;

/// The real truncated toward zero and held within the range of int; 0 for NaN.
int truncateToInt(double value);

/// a + b, held within the range of int.
int saturatingAdd(int a, int b);

/// The number at the start of the text, or 0. parseInt stops at a decimal point.
int parseInt(const std::string& text);
double parseReal(const std::string& text);

/// base^(level - 1), multiplied out step by step; 1 for level 1 and below. Every cost and effect curve uses it.
double growth(float base, int level);
