// Seconds counted down in tenths on a label, from a value that changes every frame.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

#include "engine/text/label.h"
#include "game/core/format.h"

/// Shows seconds as "%.1f" writes them. A countdown is set every frame, but its text can change only where the value
/// crosses an odd multiple of a twentieth of a second, where "%.1f" rounds, or stands on one: the text is made again
/// only when the value has moved to another such span. Between two of those edges every value rounds to the same
/// tenth, which is written here; on an edge, and for a value too large or not a number, "%.1f" writes it. The label
/// must be set through nothing else.
class TenthsText {
public:
    void show(engine::Label& label, float seconds) {
        const std::int64_t span = spanOf(seconds);
        if (span != kNoSpan && span == shown_) return;
        shown_ = span;
        const std::optional<std::int64_t> tenths = tenthsOf(span);
        label.setString(tenths ? textOf(*tenths, std::signbit(seconds)) : formatText("%.1f", seconds));
    }

private:
    /// That of a value too large to be told apart so, and of none shown yet.
    static constexpr std::int64_t kNoSpan = std::numeric_limits<std::int64_t>::min();

    /// Each open span between two edges, each edge and each sign has its own number: an open span's is four times
    /// what its values round to, an edge's four times the tenths below it and two; the sign adds one.
    static std::int64_t spanOf(float seconds) {
        constexpr double kLargest = 1e15;
        // A float times twenty is exact in a double, and so are the steps below.
        const double twentieths = static_cast<double>(seconds) * 20;
        if (!(std::abs(twentieths) < kLargest)) return kNoSpan;
        const std::int64_t sign = std::signbit(seconds);
        const double below = std::floor((twentieths - 1) / 2);
        const auto edge = static_cast<std::int64_t>(below);
        // The edges are 2 * edge + 1 twentieths: the value stands on one, or lies strictly between it and the next.
        if (twentieths == 2 * below + 1) return 4 * edge + 2 + sign;
        return 4 * (edge + 1) + sign;
    }

    /// What every value of an open span rounds to; none on an edge, where a tie is rounded as "%.1f" rounds it.
    static std::optional<std::int64_t> tenthsOf(std::int64_t span) {
        if (span == kNoSpan) return std::nullopt;
        // Divided by four with the rest from 0 to 3, whatever the sign.
        const std::int64_t quarter = span / 4 - (span % 4 < 0);
        if (span - 4 * quarter >= 2) return std::nullopt;
        return quarter;
    }

    static std::string textOf(std::int64_t tenths, bool negative) {
        const std::int64_t size = std::llabs(tenths);
        return (negative ? "-" : "") + std::to_string(size / 10) + '.' + static_cast<char>('0' + size % 10);
    }

    std::int64_t shown_ = kNoSpan;
};
