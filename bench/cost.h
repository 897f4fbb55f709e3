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

/// What a Stopwatch has counted, in milliseconds.
struct Totals {
    /// Of every thread of the process.
    double cpu = 0;
    /// Of the thread that runs the stopwatch, and of the one that `alsoCpu` reads.
    double ownCpu = 0;
    double otherCpu = 0;
    double wall = 0;

    Totals& operator+=(const Totals& other) {
        cpu += other.cpu;
        ownCpu += other.ownCpu;
        otherCpu += other.otherCpu;
        wall += other.wall;
        return *this;
    }
};

/// Times runs of frames rather than single ones: a reading of a CPU clock is a call into the system, 1.2 microseconds
/// of CPU for the thread's and 1.3 for a process of thirteen threads under a load of 23, where a duel's frame takes a
/// median of 4.5.
class Stopwatch {
public:
    /// `alsoCpu` reads the CPU, in milliseconds, that one other thread has spent, to tell apart its share of the
    /// process's.
    explicit Stopwatch(double (*alsoCpu)() = nullptr) : alsoCpu_(alsoCpu) {}

    void run(bool on) {
        if (on == running_) return;
        running_ = on;
        const Totals reading = now();
        if (on) {
            start_ = reading;
            return;
        }
        total_.cpu += reading.cpu - start_.cpu;
        total_.ownCpu += reading.ownCpu - start_.ownCpu;
        total_.otherCpu += reading.otherCpu - start_.otherCpu;
        total_.wall += reading.wall - start_.wall;
    }
    const Totals& total() const { return total_; }
    Stopwatch& operator+=(const Stopwatch& other) {
        total_ += other.total_;
        return *this;
    }

private:
    Totals now() const {
        return {.cpu = milliseconds(CLOCK_PROCESS_CPUTIME_ID),
                .ownCpu = milliseconds(CLOCK_THREAD_CPUTIME_ID),
                .otherCpu = alsoCpu_ ? alsoCpu_() : 0,
                .wall = milliseconds(CLOCK_MONOTONIC)};
    }

    double (*alsoCpu_)();
    bool running_ = false;
    Totals start_;
    Totals total_;
};

inline double percentile(std::vector<double> values, double percent) {
    std::ranges::sort(values);
    return values[static_cast<size_t>(percent / 100 * static_cast<double>(values.size() - 1))];
}

}  // namespace bench
