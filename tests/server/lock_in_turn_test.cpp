#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "server/lock_in_turn.h"

namespace {

using namespace std::chrono_literals;

/// One who lets go and asks again at once comes after those who were waiting: a season's turn, done in short steps
/// under a plain mutex, took it back before anyone else woke, and held every request for all of its steps.
TEST(LockInTurn, OneWhoAsksAgainComesAfterThoseWhoWait) {
    server::LockInTurn lock;
    std::atomic<int> turnsOfTheOthers = 0;
    lock.lock();
    std::vector<std::thread> others;
    for (int other = 0; other < 3; ++other) {
        others.emplace_back([&] {
            lock.lock();
            ++turnsOfTheOthers;
            lock.unlock();
        });
    }
    std::this_thread::sleep_for(200ms);  // Until all three wait.
    for (int step = 0; step < 3; ++step) {
        lock.unlock();
        lock.lock();
        EXPECT_EQ(turnsOfTheOthers, 3) << "step " << step;
    }
    lock.unlock();
    for (std::thread& other : others) other.join();
}

}  // namespace
