#include "engine/host/work_aside.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "support/every_thread_held.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

size_t threadsOfTheProcess() {
    return static_cast<size_t>(std::ranges::distance(std::filesystem::directory_iterator("/proc/self/task")));
}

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
    // A read not yet begun when it is asked for is done by the one who asks, here the test's own thread.
    threads.erase(std::this_thread::get_id());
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

TEST(WorkAsideTest, WorkNotBegunIsDoneByItsWaiter) {
    EveryThreadHeld held;
    ASSERT_TRUE(held.holdsAll());
    WorkAside<std::thread::id> queued([] { return std::this_thread::get_id(); });
    EXPECT_EQ(queued.get(), std::this_thread::get_id());
}

// The game ends without the reads that no one waits for, however many are queued, once those under way are done.
TEST(WorkAsideDeathTest, WorkNotBegunIsDroppedAtTheEnd) {
    // A process of its own, whose kept threads are its own.
    testing::GTEST_FLAG(death_test_style) = "threadsafe";
    EXPECT_EXIT(
        {
            // As the game's reads ahead are, kept until its end.
            static std::vector<WorkAside<int>> reads;
            std::atomic<unsigned> begun = 0;
            for (unsigned i = 0; i < aside::threadsKept(); ++i) {
                reads.emplace_back([&begun] {
                    ++begun;
                    std::this_thread::sleep_for(100ms);
                    return 0;
                });
            }
            while (begun < aside::threadsKept()) std::this_thread::sleep_for(1ms);
            for (int i = 0; i < 3; ++i) reads.emplace_back([] { return std::fputs("read at the end\n", stderr); });
            std::exit(0);
        },
        testing::ExitedWithCode(0), testing::Not(testing::HasSubstr("read at the end")));
}

}  // namespace
}  // namespace engine
