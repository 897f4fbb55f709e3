// Advances every node's schedules and actions by the scaled time of a frame.
#pragma once

#include <cstdint>

#include "engine/actions/action.h"
#include "engine/scene/node.h"

namespace engine {

/// Sums of single-precision frame times fall just short of round durations.
inline constexpr double kTimeSlack = 1e-4;

/// One scheduled callback of a node.
struct Timer {
    void advance(float dt);

    Node* node = nullptr;
    std::string key;
    Node::Tick tick;
    float interval = 0;
    unsigned repeat = kForever;
    /// Stands in for the interval until the first call.
    float delay = 0;
    /// Keeps what overshoots a call, so that a one-second timer does not drift.
    double towardsNextCall = 0;
    double sinceLastCall = 0;
    std::uint64_t addedInFrame = 0;
    bool over = false;
};

/// One action being played on a node.
struct RunningAction {
    void advance(float dt);

    Node* node = nullptr;
    Action action;
    int tag = kNoTag;
    Playback playback;
    double elapsed = 0;
    std::uint64_t addedInFrame = 0;
    bool over = false;
};

class Scheduler {
public:
    std::shared_ptr<Timer> add(Timer timer);
    std::shared_ptr<RunningAction> add(RunningAction action);

    /// Schedules run before actions, each in the order added. What is added meanwhile starts with the next frame.
    void advance(float dt);

private:
    std::vector<std::shared_ptr<Timer>> timers_;
    std::vector<std::shared_ptr<RunningAction>> actions_;
    std::uint64_t frame_ = 0;
};

}  // namespace engine
