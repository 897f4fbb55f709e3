#include "server/lock_in_turn.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

void waitUntilWanting(const server::LockInTurn& lock, std::size_t count) {
    while (lock.wanting() < count) std::this_thread::sleep_for(1ms);
}

// A worker lets the lock go and asks for it again at once, as one does between two requests: once those waiting have
// waited past the patience, each has it first, in the order in which they asked, however long they take to wake.
TEST(LockInTurn, ThoseWaitingLongHaveItInTheirOrderBeforeOneThatLetItGoAndAskedAgain) {
    server::LockInTurn lock(20ms);
    std::vector<std::string> order;
    lock.lock();
    std::vector<std::thread> waiting;
    for (const char* name : {"first", "second", "third"}) {
        waiting.emplace_back([&lock, &order, name] {
            const std::lock_guard held(lock);
            order.push_back(name);
        });
        waitUntilWanting(lock, waiting.size() + 1);
    }
    std::this_thread::sleep_for(30ms);
    for (int again = 0; again < 3; ++again) {
        lock.unlock();
        lock.lock();
        order.push_back("again");
    }
    lock.unlock();
    for (std::thread& thread : waiting) thread.join();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "third", "again", "again", "again"}));
    EXPECT_EQ(lock.wanting(), 0u);
}

// Many threads taking it in turn as fast as they can, by holding it or by a job that it runs, some both: each has it
// alone, and every one of them has it.
TEST(LockInTurn, EachHasItAloneWhetherHandedOverOrTakenOrRunForIt) {
    for (const std::chrono::milliseconds patience : {0ms, 1ms, 3600000ms}) {
        server::LockInTurn lock(patience);
        int holding = 0, most = 0;
        std::vector<int> turns(8);
        std::vector<std::thread> threads;
        for (std::size_t thread = 0; thread < turns.size(); ++thread) {
            threads.emplace_back([&, thread] {
                int& taken = turns[thread];
                const auto turn = [&] {
                    most = std::max(most, ++holding);
                    ++taken;
                    --holding;
                };
                for (int asked = 0; asked < 2000; ++asked) {
                    if (thread % 2 == 0 || asked % 3 == 0) {
                        lock.run(turn);
                    } else {
                        const std::lock_guard held(lock);
                        turn();
                    }
                }
            });
        }
        for (std::thread& thread : threads) thread.join();
        EXPECT_EQ(most, 1) << patience.count();
        EXPECT_EQ(turns, std::vector<int>(8, 2000)) << patience.count();
        EXPECT_EQ(lock.wanting(), 0u) << patience.count();
    }
}

// Those who have waited past the patience have their jobs run by the one who holds the lock, in their order, before he
// lets it go, where each waited to be woken for it; what a job throws reaches the one who asked for it.
TEST(LockInTurn, TheHolderRunsTheJobsOfThoseWaitingLongInTheirOrder) {
    server::LockInTurn lock(20ms);
    std::vector<std::string> order;
    std::vector<std::thread::id> ranOn;
    std::vector<std::thread> waiting;
    std::string thrown;
    const std::thread::id holder = std::this_thread::get_id();
    lock.run([&] {
        for (const char* name : {"first", "second", "throws", "third"}) {
            waiting.emplace_back([&lock, &order, &ranOn, &thrown, name] {
                try {
                    lock.run([&] {
                        order.push_back(name);
                        ranOn.push_back(std::this_thread::get_id());
                        if (std::string(name) == "throws") throw std::runtime_error(name);
                    });
                } catch (const std::runtime_error& error) {
                    thrown = error.what();
                }
            });
            waitUntilWanting(lock, waiting.size() + 1);
        }
        std::this_thread::sleep_for(30ms);
    });
    for (std::thread& thread : waiting) thread.join();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "throws", "third"}));
    EXPECT_EQ(ranOn, std::vector<std::thread::id>(4, holder));
    EXPECT_EQ(thrown, "throws");
    EXPECT_EQ(lock.wanting(), 0u);
}

// One who took the lock himself, as the log's write-back does for its slice, is passed over by the holder who runs the
// late jobs: the holder stops there, his own answer waiting no longer, and each after him has it on his own thread.
TEST(LockInTurn, OneWhoTookItHimselfHasItOnHisOwnThreadAmongThoseRunForByTheHolder) {
    server::LockInTurn lock(20ms);
    std::vector<std::string> order;
    std::vector<std::thread::id> ranOn, askedOn(3);
    std::vector<std::thread> waiting;
    const std::thread::id holder = std::this_thread::get_id();
    const auto turn = [&](const char* name) {
        order.push_back(name);
        ranOn.push_back(std::this_thread::get_id());
    };
    lock.run([&] {
        for (const char* name : {"run for", "took it", "after"}) {
            const std::size_t index = waiting.size();
            waiting.emplace_back([&, name, index] {
                askedOn[index] = std::this_thread::get_id();
                if (index == 1) {
                    const std::lock_guard held(lock);
                    turn(name);
                } else {
                    lock.run([&] { turn(name); });
                }
            });
            waitUntilWanting(lock, waiting.size() + 1);
        }
        std::this_thread::sleep_for(30ms);
    });
    for (std::thread& thread : waiting) thread.join();
    EXPECT_EQ(order, (std::vector<std::string>{"run for", "took it", "after"}));
    EXPECT_EQ(ranOn, (std::vector<std::thread::id>{holder, askedOn[1], askedOn[2]}));
    EXPECT_EQ(lock.wanting(), 0u);
}

// Work that outlasts its slice lets the lock go at the slice's end and ends beside the next to have it, with nothing
// run after it under the lock; work that ends within its slice has what follows run with its result, and what it
// throws is thrown.
TEST(LockInTurn, WorkThatOutlastsItsSliceLetsTheLockGoAndEndsBeside) {
    server::LockInTurn lock(20ms);
    const auto underLock = [&lock](const std::function<void()>& job) { lock.run(job); };
    std::atomic<bool> otherHadIt = false;
    std::atomic<int> thenGot = 0;
    std::promise<void> had;
    std::thread other;
    const bool outlasting = server::runWithinSlice<int>(
        underLock, 5ms,
        [&] {
            other = std::thread([&] {
                lock.run([&] { otherHadIt = true; });
                had.set_value();
            });
            // Held to its end, the lock would keep the other out until this gave up.
            had.get_future().wait_for(10s);
            return 1;
        },
        [&](const int& got) { thenGot = got; });
    other.join();
    EXPECT_FALSE(outlasting);
    EXPECT_TRUE(otherHadIt);
    EXPECT_EQ(thenGot, 0);

    EXPECT_TRUE(server::runWithinSlice<int>(
        underLock, 10s, [] { return 7; }, [&](const int& got) { thenGot = got; }));
    EXPECT_EQ(thenGot, 7);
    for (const auto slice : {0ms, 10000ms}) {
        EXPECT_THROW(server::runWithinSlice<int>(
                         underLock, slice, []() -> int { throw std::runtime_error("work"); }, [](const int&) {}),
                     std::runtime_error);
    }
    EXPECT_EQ(lock.wanting(), 0u);
}

}  // namespace
