// Work done aside from the frames, on threads kept for it, for reads ahead of the frame that takes what they read. A
// thread started for each read cost the frame that asked for it the thread's start, and the frame that took the read
// the thread's end and the freeing of its stack: about a sixth of a battle's first frame.
#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

namespace engine {

namespace aside {
/// Hands a job to the kept threads, which run the jobs in the order handed; a thread is started only while every kept
/// one is busy. Those not begun when the game ends are dropped, and those under way are waited for.
void hand(std::function<void()> job);
/// How many threads are kept, at most.
unsigned threadsKept();
}  // namespace aside

/// What `work` gives, worked out on a kept thread, or by the one who asks for it first if no kept thread has begun it.
/// Letting it go forgets work not begun and waits for work under way, so that nothing it reads is still being read once
/// it is gone.
template <class T>
class WorkAside {
public:
    explicit WorkAside(std::function<T()> work) : state_(std::make_shared<State>(std::move(work))) {
        aside::hand([state = state_] {
            if (state->claim()) state->run();
        });
    }
    WorkAside(WorkAside&&) noexcept = default;
    WorkAside& operator=(WorkAside&& other) noexcept {
        if (this != &other) {
            letGo();
            state_ = std::move(other.state_);
        }
        return *this;
    }
    ~WorkAside() { letGo(); }

    /// Once only, waiting for the work if it is under way and doing it here if it is not yet begun, so that no one
    /// waits for a job behind others, or for one dropped as the game ends; what the work threw is thrown again here.
    T get() {
        if (state_->claim()) {
            state_->run();
        } else {
            state_->wait();
        }
        if (state_->failure) std::rethrow_exception(state_->failure);
        return std::move(*state_->value);
    }
    /// Whether the work is over, done by a kept thread or by the one who asked for it, so that `get` waits for nothing.
    bool isDone() const { return state_->isDone(); }

private:
    struct State {
        explicit State(std::function<T()> given) : work(std::move(given)) {}

        /// Whether the caller is the first to come for the work, and so the one to do it.
        bool claim() {
            const std::scoped_lock lock(mutex);
            if (stage != Stage::Waiting) return false;
            stage = Stage::Running;
            return true;
        }
        void run() {
            try {
                value.emplace(work());
            } catch (...) {
                failure = std::current_exception();
            }
            work = nullptr;
            finish();
        }
        void finish() {
            {
                const std::scoped_lock lock(mutex);
                stage = Stage::Done;
            }
            done.notify_all();
        }
        bool isDone() {
            const std::scoped_lock lock(mutex);
            return stage == Stage::Done;
        }
        void wait() {
            std::unique_lock lock(mutex);
            done.wait(lock, [this] { return stage == Stage::Done; });
        }

        enum class Stage { Waiting, Running, Done };
        std::function<T()> work;
        std::mutex mutex;
        std::condition_variable done;
        Stage stage = Stage::Waiting;
        std::optional<T> value;
        std::exception_ptr failure;
    };

    void letGo() {
        if (!state_) return;
        if (state_->claim()) {
            state_->work = nullptr;
            state_->finish();
        } else {
            state_->wait();
        }
        state_.reset();
    }

    std::shared_ptr<State> state_;
};

}  // namespace engine
