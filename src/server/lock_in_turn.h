#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>

namespace server {

/// A lock that no one waits for long while others go first. Whoever asks while it is free takes it, as with a plain
/// mutex, unless someone has waited for it longer than `patience`: from then on it is handed to those waiting, in the
/// order in which they asked. Under a plain mutex, the thread that had just let go of it took it again before the one
/// woken for it ran, which then waited anew, so that under load one request waited while two hundred went first;
/// handing it over always, each turn waited for the next thread to wake, and a busy machine made that longer than the
/// turns.
class LockInTurn {
public:
    using Clock = std::chrono::steady_clock;

    explicit LockInTurn(Clock::duration patience) : patience_(patience) {}

    void lock() {
        std::unique_lock guard(mutex_);
        const Clock::time_point asked = Clock::now();
        if (!held_ && !someoneIsLate(asked)) {
            held_ = true;
            return;
        }
        Waiter waiter{.asked = asked};
        waiting_.push_back(&waiter);
        for (;;) {
            waiter.woken.wait(guard);
            if (waiter.handedOver) return;
            if (!held_ && waiting_.front() == &waiter) {
                held_ = true;
                waiting_.pop_front();
                return;
            }
        }
    }

    void unlock() {
        const std::lock_guard guard(mutex_);
        if (waiting_.empty()) {
            held_ = false;
            return;
        }
        Waiter& first = *waiting_.front();
        if (someoneIsLate(Clock::now())) {
            waiting_.pop_front();
            first.handedOver = true;
        } else {
            held_ = false;
        }
        // Under the mutex, so that the waiter cannot have gone before it is told.
        first.woken.notify_one();
    }

    /// How many hold it or wait for it.
    std::size_t wanting() const {
        const std::lock_guard guard(mutex_);
        return waiting_.size() + (held_ ? 1 : 0);
    }

private:
    struct Waiter {
        Clock::time_point asked;
        bool handedOver = false;
        std::condition_variable woken;
    };

    bool someoneIsLate(Clock::time_point now) const {
        return !waiting_.empty() && now - waiting_.front()->asked >= patience_;
    }

    const Clock::duration patience_;
    mutable std::mutex mutex_;
    bool held_ = false;
    std::deque<Waiter*> waiting_;  // In the order in which they asked.
};

}  // namespace server
