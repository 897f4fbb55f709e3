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

/// Times runs of frames rather than single ones: a reading of the thread's CPU clock is a call into the system, and the
/// four readings of a timed frame took 0.66 microseconds of CPU, where a duel's frame takes a median of 4.5.
class Stopwatch {
public:
    /// `alsoCpu` reads the CPU, in milliseconds, that another thread spends on the timed work; it counts with the
    /// thread's own.
    explicit Stopwatch(double (*alsoCpu)() = nullptr) : alsoCpu_(alsoCpu) {}

    void run(bool on) {
        if (on == running_) return;
        running_ = on;
        const Cost reading = now();
        if (on) {
            start_ = reading;
            return;
        }
        total_.cpu += reading.cpu - start_.cpu;
        total_.wall += reading.wall - start_.wall;
    }
    Cost total() const { return total_; }
    Stopwatch& operator+=(const Stopwatch& other) {
        total_.cpu += other.total_.cpu;
        total_.wall += other.total_.wall;
        return *this;
    }

private:
    Cost now() const {
        return {milliseconds(CLOCK_THREAD_CPUTIME_ID) + (alsoCpu_ ? alsoCpu_() : 0), milliseconds(CLOCK_MONOTONIC)};
    }

    double (*alsoCpu_)();
    bool running_ = false;
    Cost start_{0, 0};
    Cost total_{0, 0};
};

inline double percentile(std::vector<double> values, double percent) {
    std::ranges::sort(values);
    return values[static_cast<size_t>(percent / 100 * static_cast<double>(values.size() - 1))];
}

}  // namespace bench
