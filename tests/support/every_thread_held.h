// Every kept thread of the work aside held busy, so that work handed meanwhile is not begun.
#pragma once

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/host/work_aside.h"

class EveryThreadHeld {
public:
    EveryThreadHeld() {
        using namespace std::chrono_literals;
        for (unsigned i = 0; i < engine::aside::threadsKept(); ++i) {
            held_.emplace_back([this] {
                ++holding_;
                // Let go in the end even so, so that a faulty wait fails its test rather than hangs it.
                const auto patience = std::chrono::steady_clock::now() + 5s;
                while (!released_ && std::chrono::steady_clock::now() < patience) std::this_thread::sleep_for(1ms);
                return 0;
            });
        }
        const auto patience = std::chrono::steady_clock::now() + 20s;
        while (holding_ < engine::aside::threadsKept() && std::chrono::steady_clock::now() < patience)
            std::this_thread::sleep_for(1ms);
    }
    ~EveryThreadHeld() { release(); }
    EveryThreadHeld(const EveryThreadHeld&) = delete;
    EveryThreadHeld& operator=(const EveryThreadHeld&) = delete;

    void release() {
        released_ = true;
        held_.clear();
    }
    bool holdsAll() const { return holding_ == engine::aside::threadsKept(); }

private:
    std::atomic<unsigned> holding_ = 0;
    std::atomic<bool> released_ = false;
    std::vector<engine::WorkAside<int>> held_;
};
