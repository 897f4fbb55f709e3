// Seconds counted down in tenths on a label, from a value that changes every frame.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>

#include "engine/text/label.h"
#include "game/core/format.h"

/// Shows seconds as "%.1f" writes them. A countdown is set every frame, but its text can change only where the value
/// crosses a multiple of a twentieth of a second, where "%.1f" rounds, or stands on one: the text is made again only
/// when the value has moved to another such span. The label must be set through nothing else.
class TenthsText {
public:
    void show(engine::Label& label, float seconds) {
        const std::optional<std::int64_t> span = spanOf(seconds);
        if (span && span == shown_) return;
        shown_ = span;
        label.setString(formatText("%.1f", seconds));
    }

private:
    /// Each open span between two twentieths, each twentieth and each sign has its own number; none for a value too
    /// large to be told apart so.
    static std::optional<std::int64_t> spanOf(float seconds) {
        constexpr double kLargest = 1e15;
        // A float times twenty is exact in a double.
        const double twentieths = static_cast<double>(seconds) * 20;
        if (!(std::abs(twentieths) < kLargest)) return std::nullopt;
        const double below = std::floor(twentieths);
        return 4 * static_cast<std::int64_t>(below) + 2 * (twentieths == below) + std::signbit(seconds);
    }

    std::optional<std::int64_t> shown_;
};
