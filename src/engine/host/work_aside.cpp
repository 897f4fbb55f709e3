#include "engine/host/work_aside.h"

#include <deque>
#include <thread>
#include <vector>

namespace engine::aside {
namespace {

/// A thread is started only while every kept one is busy, so that a long read does not hold up those after it, as
/// far as this many.
constexpr unsigned kMostThreads = 16;

/// A process forked from one that has these threads has none of them, though it would count them as its own. None is
/// forked that reads ahead: the game forks nothing, the kill tool forks its games before it has read anything ahead
/// itself, and the tests' forked children write files or serve, and end without their exit's clean-up.
class KeptThreads {
public:
    ~KeptThreads() {
        std::deque<std::function<void()>> notBegun;
        {
            const std::scoped_lock lock(mutex_);
            stopping_ = true;
            notBegun.swap(jobs_);
        }
        wake_.notify_all();
        threads_.clear();
    }

    void hand(std::function<void()> job) {
        {
            const std::scoped_lock lock(mutex_);
            jobs_.push_back(std::move(job));
            if (idle_ < jobs_.size() && threads_.size() < most_) threads_.emplace_back([this] { serve(); });
        }
        wake_.notify_one();
    }

    unsigned most() const { return most_; }

private:
    void serve() {
        std::unique_lock lock(mutex_);
        while (true) {
            ++idle_;
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            --idle_;
            if (stopping_) return;
            std::function<void()> job = std::move(jobs_.front());
            jobs_.pop_front();
            lock.unlock();
            job();
            job = nullptr;
            lock.lock();
        }
    }

    const unsigned most_ = kMostThreads;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    size_t idle_ = 0;
    bool stopping_ = false;
    std::vector<std::jthread> threads_;
};

KeptThreads& keptThreads() {
    static KeptThreads threads;
    return threads;
}

}  // namespace

void hand(std::function<void()> job) {
    keptThreads().hand(std::move(job));
}

unsigned threadsKept() {
    return keptThreads().most();
}

}  // namespace engine::aside
