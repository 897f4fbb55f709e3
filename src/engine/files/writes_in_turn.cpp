#include "engine/files/writes_in_turn.h"

#include <pthread.h>

#include <condition_variable>
#include <ctime>
#include <deque>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <thread>
#include <utility>

#include "engine/files/file_system.h"
#include "engine/host/log.h"

namespace engine::files {
namespace {

double threadCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

class Writer {
public:
    Writer() {
        // A process forked from the game (as the tests that kill it are) has no writing thread: it starts its own.
        pthread_atfork([] { writer().beforeFork(); }, [] { writer().mutex_.unlock(); },
                       [] { writer().inForkedChild(); });
    }

    ~Writer() {
        {
            const std::scoped_lock lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        // Every write asked for is made before the game's process ends.
        if (thread_) thread_->join();
    }

    static Writer& writer() {
        static Writer instance;
        return instance;
    }

    std::uint64_t ask(std::string path, PiecedText content) { return ask({std::move(path), std::move(content)}); }

    std::uint64_t ask(std::string path, TextMaking make) {
        return ask({.path = std::move(path), .make = std::move(make)});
    }

    std::uint64_t askToRemoveSpare(std::string path) {
        return ask({.path = std::move(path), .kind = Job::Kind::RemoveSpare});
    }

    std::uint64_t askFor(std::function<void()> task) { return ask({.kind = Job::Kind::Task, .task = std::move(task)}); }

    std::uint64_t asked() {
        const std::scoped_lock lock(mutex_);
        return asked_;
    }

    void await(std::uint64_t count) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return ended_ >= count; });
    }

    bool lastFailed(std::string_view path) {
        const std::scoped_lock lock(mutex_);
        const auto found = failures_.find(path);
        return found != failures_.end() && found->second.last;
    }

    double cpuMilliseconds() {
        const std::scoped_lock lock(mutex_);
        return cpuMilliseconds_;
    }

    std::uint64_t failures(std::string_view path) {
        const std::scoped_lock lock(mutex_);
        const auto found = failures_.find(path);
        return found == failures_.end() ? 0 : found->second.count;
    }

private:
    struct Job {
        enum class Kind { Write, RemoveSpare, Task };

        std::string path;
        PiecedText content;
        /// Makes the content, when the write is to make it.
        TextMaking make;
        std::uint64_t number = 0;
        Kind kind = Kind::Write;
        std::function<void()> task;
    };

    std::uint64_t ask(Job job) {
        const std::scoped_lock lock(mutex_);
        if (!thread_) thread_ = std::make_unique<std::thread>([this] { run(); });
        job.number = ++asked_;
        // The text asked for last holds all that the one before it held: a write still waiting gives way to it, unless
        // another file's write or a removal stands between them.
        const bool givesWay = job.kind == Job::Kind::Write && !queue_.empty() &&
                              queue_.back().kind == Job::Kind::Write && queue_.back().path == job.path;
        if (givesWay) {
            queue_.back() = std::move(job);
        } else {
            queue_.push_back(std::move(job));
        }
        changed_.notify_all();
        return asked_;
    }

    struct Failures {
        std::uint64_t count = 0;
        bool last = false;
    };

    /// The writes asked for before a fork end before it, so that neither process is left waiting for the other's.
    void beforeFork() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return ended_ >= asked_; });
        // Either process may write the files after the fork, so neither can know what the other left in them.
        rewriter_.forget();
        lock.release();
    }

    void inForkedChild() {
        // The thread object stands for the parent's thread, which this process does not have; the condition still
        // counts that thread among its waiters, and a notice would wait for it for ever. Both start afresh.
        [[maybe_unused]] std::thread* parents = thread_.release();
        new (&mutex_) std::mutex;
        new (&changed_) std::condition_variable;
    }

    bool carryOut(Job& job) {
        switch (job.kind) {
            case Job::Kind::Write:
                if (job.make) {
                    // Made on this thread, where nothing else would catch what it throws: a write that fails, which
                    // the next flush makes again.
                    try {
                        job.content = std::exchange(job.make, {})();
                    } catch (const std::exception& error) {
                        logError("could not make " + job.path + ": " + error.what());
                        return false;
                    }
                }
                if (rewriter_.write(job.path, std::move(job.content))) return true;
                logError("could not write " + job.path);
                return false;
            case Job::Kind::RemoveSpare:
                if (rewriter_.removeSpare(job.path)) return true;
                logError("could not remove the spare of " + job.path);
                return false;
            case Job::Kind::Task: job.task(); return true;
        }
        return false;
    }

    void run() {
        std::unique_lock lock(mutex_);
        while (true) {
            changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (queue_.empty()) return;
            Job job = std::move(queue_.front());
            queue_.pop_front();
            lock.unlock();
            const double cpuBefore = threadCpuMilliseconds();
            const bool done = carryOut(job);
            const double cpu = threadCpuMilliseconds() - cpuBefore;
            lock.lock();
            cpuMilliseconds_ += cpu;
            if (job.kind == Job::Kind::Write) {
                Failures& failures = failures_[job.path];
                failures.count += done ? 0 : 1;
                failures.last = !done;
            }
            ended_ = job.number;
            changed_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    /// Those not yet begun, oldest first.
    std::deque<Job> queue_;
    std::uint64_t asked_ = 0;
    /// Every write up to this number has ended.
    std::uint64_t ended_ = 0;
    std::map<std::string, Failures, std::less<>> failures_;
    double cpuMilliseconds_ = 0;
    bool stopping_ = false;
    /// Used by the writing thread alone, and by a fork while that thread waits.
    Rewriter rewriter_;
    std::unique_ptr<std::thread> thread_;
};

Writer& writer() {
    return Writer::writer();
}

/// Frames are made on the main thread only.
int framesBeingMade = 0;

WriteWatch& watch() {
    static WriteWatch told;
    return told;
}

}  // namespace

bool writeInTurn(std::string path, std::string content) {
    return writeInTurn(std::move(path), PiecedText(std::move(content)));
}

namespace {

template <typename Content>
bool askInTurn(const std::string& full, Content content) {
    const std::uint64_t number = writer().ask(full, std::move(content));
    if (framesBeingMade > 0) return true;
    writer().await(number);
    return !writer().lastFailed(full);
}

}  // namespace

bool writeInTurn(std::string path, PiecedText content) {
    const std::string full = fullPath(path);
    if (watch()) watch()(full, content.joined());
    return askInTurn(full, std::move(content));
}

bool writeInTurn(std::string path, TextMaking make) {
    const std::string full = fullPath(path);
    if (watch()) return writeInTurn(std::move(path), make());
    return askInTurn(full, std::move(make));
}

void removeSpareInTurn(std::string path) {
    const std::uint64_t number = writer().askToRemoveSpare(fullPath(path));
    if (framesBeingMade == 0) writer().await(number);
}

std::uint64_t detail::runInTurn(std::function<void()> task) {
    return writer().askFor(std::move(task));
}

std::uint64_t writesAsked() {
    return writer().asked();
}

void awaitWrites(std::uint64_t count) {
    writer().await(count);
}

void awaitWrites() {
    writer().await(writer().asked());
}

bool lastWriteFailed(std::string_view path) {
    return writer().lastFailed(fullPath(path));
}

double writingCpuMilliseconds() {
    return writer().cpuMilliseconds();
}

std::uint64_t failedWrites(std::string_view path) {
    return writer().failures(fullPath(path));
}

void watchWrites(WriteWatch told) {
    watch() = std::move(told);
}

FrameWrites::FrameWrites() {
    ++framesBeingMade;
}

FrameWrites::~FrameWrites() {
    --framesBeingMade;
}

}  // namespace engine::files
