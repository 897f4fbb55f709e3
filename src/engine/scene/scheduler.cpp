/*
 * Plays timers and actions frame by frame. The scheduler stamps new work with the frame number,
 * passes the elapsed time to whatever is due, and sweeps out finished work last. Until that sweep,
 * `over` alone marks work as ended.
 */
#include "engine/scene/scheduler.h"

#include <utility>

namespace engine {

void Timer::advance(float dt) {
    towardsNextCall += dt;
    sinceLastCall += dt;
    const double wait = delay > 0 ? delay : interval;
    if (towardsNextCall + kTimeSlack < wait) return;

    delay = 0;
    // With an interval of 1, reaching 1.02 leaves 0.02 towards the next call.
    towardsNextCall -= wait;
    // Calls that a long frame skipped are not made up for.
    if (towardsNextCall >= interval) towardsNextCall = 0;
    // Over before the last call, so that the callback can schedule itself anew.
    if (repeat != kForever && repeat-- == 0) over = true;
    tick(static_cast<float>(std::exchange(sinceLastCall, 0)));
}

void RunningAction::advance(float dt) {
    elapsed += dt;
    const double duration = action.duration();
    while (!over) {
        if (!playback) playback = action.start({*node, over});
        const bool complete = elapsed + kTimeSlack >= duration;
        playback(complete ? 1.f : static_cast<float>(std::max(0.0, elapsed) / duration));
        // Playback may set `over`; returning here keeps the next line from clearing it for an
        // endless action.
        if (!complete || over) return;
        over = !action.isEndless();
        playback = nullptr;
        // An endless action of duration 1 at 1.25 finishes, then restarts at 0.25 within this
        // frame.
        elapsed -= duration;
        // Without this exit, an endless action of no length would loop forever.
        if (duration <= kTimeSlack) {
            elapsed = 0;
            return;
        }
    }
}

std::shared_ptr<Timer> Scheduler::add(Timer timer) {
    timer.addedInFrame = frame_;
    return timers_.emplace_back(std::make_shared<Timer>(std::move(timer)));
}

std::shared_ptr<RunningAction> Scheduler::add(RunningAction action) {
    action.addedInFrame = frame_;
    return actions_.emplace_back(std::make_shared<RunningAction>(std::move(action)));
}

void Scheduler::advance(float dt) {
    // Raised before the loops, so work added by a callback carries this number and waits.
    ++frame_;
    const auto isDue = [this](auto& work) {
        return !work.over && work.addedInFrame != frame_ && work.stage.of(*work.node);
    };
    // By index: callbacks add to both lists.
    for (size_t i = 0; i < timers_.size(); ++i) {
        // The reference outlives a reallocation of the list, since the timer itself is on the
        // heap.
        Timer& timer = *timers_[i];
        if (isDue(timer) && !timer.node->areSchedulesPaused()) timer.advance(dt);
    }
    for (size_t i = 0; i < actions_.size(); ++i) {
        RunningAction& action = *actions_[i];
        if (isDue(action) && !action.node->areActionsPaused()) action.advance(dt);
    }
    std::erase_if(timers_, [](const auto& timer) { return timer->over; });
    std::erase_if(actions_, [](const auto& action) { return action->over; });
}

}  // namespace engine
