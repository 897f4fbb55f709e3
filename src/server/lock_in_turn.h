#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <future>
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
        take(guard, nullptr);
    }

    void unlock() {
        std::unique_lock guard(mutex_);
        letGo(guard);
    }

    /// Runs `job` with the lock held, and throws what it throws. While the lock is handed over in order, the one who
    /// holds it runs the jobs of those waiting, in their order, before he lets it go: handed to each, it lay unused
    /// while each next thread woke, which on a busy machine took longer than the jobs, so that every request waited
    /// for the wake-ups of all those before it.
    void run(const std::function<void()>& job) {
        std::unique_lock guard(mutex_);
        std::exception_ptr failure;
        if (!take(guard, &job, &failure)) {
            if (failure) std::rethrow_exception(failure);
            return;
        }
        guard.unlock();
        runKeeping(job, failure);
        guard.lock();
        // The jobs of those who have waited past the patience, a few at most, since his own answer waits meanwhile.
        // One who took the lock himself, with lock(), has it in his turn and runs what he holds it for on his own.
        for (int served = 0; served < kMostServed && someoneIsLate(Clock::now()) && waiting_.front()->job; ++served) {
            Waiter& late = *waiting_.front();
            waiting_.pop_front();
            guard.unlock();
            runKeeping(*late.job, *late.failure);
            guard.lock();
            late.done = true;
            late.woken.notify_one();
        }
        letGo(guard);
        guard.unlock();
        if (failure) std::rethrow_exception(failure);
    }

    /// How many hold it or wait for it.
    std::size_t wanting() const {
        const std::lock_guard guard(mutex_);
        return waiting_.size() + (held_ ? 1 : 0);
    }

private:
    static constexpr int kMostServed = 32;

    struct Waiter {
        Clock::time_point asked;
        /// What another may run for him; and what it threw.
        const std::function<void()>* job = nullptr;
        std::exception_ptr* failure = nullptr;
        bool handedOver = false;
        bool done = false;
        std::condition_variable woken;
    };

    /// Runs `job`, keeping what it throws for the one whose job it is.
    static void runKeeping(const std::function<void()>& job, std::exception_ptr& failure) {
        try {
            job();
        } catch (...) {
            failure = std::current_exception();
        }
    }

    /// Under the mutex: true once the lock is held; false when the one who held it ran `job` meanwhile.
    bool take(std::unique_lock<std::mutex>& guard, const std::function<void()>* job,
              std::exception_ptr* failure = nullptr) {
        const Clock::time_point asked = Clock::now();
        if (!held_ && !someoneIsLate(asked)) {
            held_ = true;
            return true;
        }
        Waiter waiter{.asked = asked, .job = job, .failure = failure};
        waiting_.push_back(&waiter);
        for (;;) {
            waiter.woken.wait(guard);
            if (waiter.done) return false;
            if (waiter.handedOver) return true;
            if (!held_ && waiting_.front() == &waiter) {
                held_ = true;
                waiting_.pop_front();
                return true;
            }
        }
    }

    void letGo(std::unique_lock<std::mutex>&) {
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

    bool someoneIsLate(Clock::time_point now) const {
        return !waiting_.empty() && now - waiting_.front()->asked >= patience_;
    }

    const Clock::duration patience_;
    mutable std::mutex mutex_;
    bool held_ = false;
    std::deque<Waiter*> waiting_;  // In the order in which they asked.
};

/// Runs `work` on a thread of its own while `underLock` holds a lock, which it does for the job that it is given, for
/// `slice` at most: if `work` ends within it, `then` runs with what it gave, the lock still held, and true is returned.
/// Otherwise the lock is let go at the slice's end, `work` ends beside whoever has the lock next, and false is
/// returned: `work` must need nothing that the lock keeps, and whatever waits for the lock waits no longer than the
/// slice and `then`, however long `work` takes. What either throws is thrown, once `work` has ended.
template <class Result>
bool runWithinSlice(const std::function<void(const std::function<void()>&)>& underLock,
                    std::chrono::steady_clock::duration slice, const std::function<Result()>& work,
                    const std::function<void(const Result&)>& then) {
    std::future<Result> working;
    bool ended = false;
    underLock([&] {
        working = std::async(std::launch::async, work);
        if (working.wait_for(slice) != std::future_status::ready) return;
        ended = true;
        then(working.get());
    });
    if (!ended) working.get();
    return ended;
}

}  // namespace server
