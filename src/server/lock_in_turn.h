#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>

namespace server {

/// A lock that is handed to those who wait for it in the order in which they came. A thread that lets go of a plain
/// mutex and takes it again at once mostly has it back before any waiting thread wakes: one that works in many short
/// steps, each under the lock, then held the others for all of them.
class LockInTurn {
public:
    void lock() {
        std::unique_lock guard(mutex_);
        if (!held_ && waiting_.empty()) {
            held_ = true;
            return;
        }
        Waiter self;
        waiting_.push_back(&self);
        self.handed.wait(guard, [&self] { return self.isHanded; });
    }

    void unlock() {
        const std::lock_guard guard(mutex_);
        if (waiting_.empty()) {
            held_ = false;
            return;
        }
        // Held still, now by the first who waits.
        Waiter* next = waiting_.front();
        waiting_.pop_front();
        next->isHanded = true;
        next->handed.notify_one();
    }

private:
    struct Waiter {
        std::condition_variable handed;
        bool isHanded = false;
    };

    std::mutex mutex_;
    bool held_ = false;
    std::deque<Waiter*> waiting_;
};

}  // namespace server
