// Advances every node's schedules and actions by the scaled time of a frame.
#pragma once

#include <cstdint>

#include "engine/actions/action.h"
#include "engine/scene/node.h"

namespace engine {

/// Sums of single-precision frame times fall just short of round durations.
inline constexpr double kTimeSlack = 1e-4;

/// A number that changes whenever any node's parent changes, or whether it is on stage, or whether a hidden node's
/// descendants wait for it: what `Node::isRunning` said holds for as long as this stays the same.
std::uint64_t stageChanges();

/// What `Node::isRunning` last said of a schedule's or an action's node: most frames change no node's stage, and the
/// walk up to the root for each of them, every frame, cost a tenth of a battle's frame.
struct StageSeen {
    bool of(const Node& node) {
        if (const std::uint64_t now = stageChanges(); now != at) {
            at = now;
            running = node.isRunning();
        }
        return running;
    }

    std::uint64_t at = 0;
    bool running = false;
};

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
    StageSeen stage;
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
    StageSeen stage;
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
