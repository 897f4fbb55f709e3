#include "engine/host/work_aside.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

namespace engine {
namespace {

using namespace std::chrono_literals;

size_t threadsOfTheProcess() {
    return static_cast<size_t>(std::ranges::distance(std::filesystem::directory_iterator("/proc/self/task")));
}

/// Holds every kept thread until it is let go, so that the work handed after it is not begun.
class EveryThreadHeld {
public:
    EveryThreadHeld() {
        for (unsigned i = 0; i < aside::threadsKept(); ++i) {
            held_.emplace_back([this] {
                ++holding_;
                // Let go in the end even so, so that a faulty wait fails its test rather than hangs it.
                const auto patience = std::chrono::steady_clock::now() + 5s;
                while (!released_ && std::chrono::steady_clock::now() < patience) std::this_thread::sleep_for(1ms);
                return 0;
            });
        }
        const auto patience = std::chrono::steady_clock::now() + 20s;
        while (holding_ < aside::threadsKept() && std::chrono::steady_clock::now() < patience)
            std::this_thread::sleep_for(1ms);
    }
    ~EveryThreadHeld() { release(); }
    void release() {
        released_ = true;
        held_.clear();
    }
    bool holdsAll() const { return holding_ == aside::threadsKept(); }

private:
    std::atomic<unsigned> holding_ = 0;
    std::atomic<bool> released_ = false;
    std::vector<WorkAside<int>> held_;
};

TEST(WorkAsideTest, ManyReadsAheadStartNoThreadOfTheirOwn) {
    WorkAside<int>(([] { return 0; })).get();
    const size_t before = threadsOfTheProcess();
    std::mutex mutex;
    std::set<std::thread::id> threads;
    std::vector<WorkAside<int>> reads;
    for (int i = 0; i < 40; ++i) {
        reads.emplace_back([&, i] {
            std::this_thread::sleep_for(20ms);
            const std::scoped_lock lock(mutex);
            threads.insert(std::this_thread::get_id());
            return i;
        });
    }
    WorkAside<int> failing([]() -> int { throw std::runtime_error("no such file"); });
    const size_t during = threadsOfTheProcess();
    for (int i = 0; i < 40; ++i) EXPECT_EQ(reads[static_cast<size_t>(i)].get(), i);
    EXPECT_THROW(failing.get(), std::runtime_error);
    EXPECT_LE(during, before + aside::threadsKept());
    EXPECT_LE(threads.size(), aside::threadsKept());
}

TEST(WorkAsideTest, LettingGoForgetsWorkNotBegunAndWaitsForWorkUnderWay) {
    std::atomic<bool> forgottenRan = false;
    {
        EveryThreadHeld held;
        ASSERT_TRUE(held.holdsAll());
        {
            WorkAside<int> forgotten([&] { return forgottenRan = true, 0; });
        }
    }
    // The kept threads are free again, and take the jobs in the order handed: one handed after has begun.
    std::atomic<bool> nextBegun = false;
    WorkAside<int> next([&] {
        nextBegun = true;
        std::this_thread::sleep_for(20ms);
        return 0;
    });
    while (!nextBegun) std::this_thread::sleep_for(1ms);
    EXPECT_FALSE(forgottenRan);

    std::atomic<bool> begun = false;
    std::atomic<bool> finished = false;
    {
        WorkAside<int> underWay([&] {
            begun = true;
            std::this_thread::sleep_for(50ms);
            finished = true;
            return 0;
        });
        while (!begun) std::this_thread::sleep_for(1ms);
    }
    EXPECT_TRUE(finished);
}

}  // namespace
}  // namespace engine
