#include "game/screens/guild/guild_experience.h"

#include <algorithm>
#include <array>

namespace guild {
namespace {

/// The experience at which each level starts, from level 1; the last entry ends level 19.
constexpr std::array<int, 20> kLevelStarts{0,     1000,  3000,  5000,  7000,  10000,  15000,  20000,  30000,  40000,
                                           50000, 60000, 70000, 80000, 90000, 100000, 120000, 140000, 160000, 180000};
constexpr int kFullPercent = 100;

}  // namespace

LevelProgress levelProgress(int level, int experience) {
    constexpr int kLastLevel = static_cast<int>(kLevelStarts.size());
    if (level >= kLastLevel) {
        const int span = kLevelStarts[kLastLevel - 1] - kLevelStarts[kLastLevel - 2];
        return {.gained = span, .span = span, .percent = kFullPercent};
    }
    const auto start = static_cast<std::size_t>(std::max(level, 1) - 1);
    const int span = kLevelStarts[start + 1] - kLevelStarts[start];
    // In 64 bits, for the server's experience may lie anywhere.
    const long long gained = static_cast<long long>(experience) - kLevelStarts[start];
    const long long percent = std::clamp<long long>(gained * kFullPercent / span, 0, kFullPercent);
    return {.gained = static_cast<int>(std::clamp<long long>(gained, 0, span)),
            .span = span,
            .percent = static_cast<int>(percent)};
}

}  // namespace guild
