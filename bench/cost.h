// Timing single steps, for figures that a mean would hide.
#pragma once

#include <algorithm>
#include <ctime>
#include <functional>
#include <vector>

namespace bench {

inline double milliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// In milliseconds. `cpu` counts only while the work runs, and so is the one to trust on a busy machine.
struct Cost {
    double cpu;
    double wall;
};

inline Cost costOf(const std::function<void()>& work, clockid_t cpuClock = CLOCK_THREAD_CPUTIME_ID) {
    const Cost before{milliseconds(cpuClock), milliseconds(CLOCK_MONOTONIC)};
    work();
    return {milliseconds(cpuClock) - before.cpu, milliseconds(CLOCK_MONOTONIC) - before.wall};
}

inline double percentile(std::vector<double> values, double percent) {
    std::ranges::sort(values);
    return values[static_cast<size_t>(percent / 100 * static_cast<double>(values.size() - 1))];
}

}  // namespace bench
