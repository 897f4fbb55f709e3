/*
 * Builds the instants and the compositions. Sequences, spawns and repeats lay their parts on a
 * Timeline, and play() wraps it as an ordinary Action, so compositions nest. All runs share the
 * one constant timeline, while each TimelineRun keeps its own record of which cues have started
 * and finished. A step turns the share into seconds and advances the cues in the order they were
 * added.
 */
#include <algorithm>

#include "engine/actions/actions.h"
#include "engine/scene/node.h"
#include "engine/scene/scheduler.h"

namespace engine::act {
namespace {

struct Cue {
    double end() const { return start + action.duration(); }

    Action action;
    double start = 0;
};

/// Actions at fixed times, by rising start: what sequences, spawns and repeats have in common.
struct Timeline {
    // An endless action has no end to wait for, so an instant takes its place and gives it to the
    // node as a run of its own. The next step of a sequence then follows at once.
    void add(const Action& action, double start) {
        const Action finite =
            action.isEndless() ? callWithNode([action](Node& node) { node.runAction(action); }) : action;
        cues.push_back({finite, start});
        length = std::max(length, cues.back().end());
        scalesFromStart = scalesFromStart || (start == 0 && action.scalesFromStart());
    }

    std::vector<Cue> cues;
    double length = 0;
    bool scalesFromStart = false;
};

class TimelineRun {
public:
    TimelineRun(std::shared_ptr<const Timeline> timeline, Action::Stage stage)
        : timeline_(std::move(timeline)), stage_(stage), runs_(timeline_->cues.size()) {}

    void operator()(float share) {
        // Asked before each cue, since the one just played may have stopped the whole action.
        for (size_t i = 0; i < runs_.size() && !stage_.stopped; ++i) {
            if (!runs_[i].done) advance(timeline_->cues[i], runs_[i], share);
        }
    }

private:
    struct Run {
        Playback playback;
        bool done = false;
    };

    void advance(const Cue& cue, Run& run, float share) const {
        const double time = share * timeline_->length;
        // What reaches the timeline's end waits for exactly 1, since an ease may overshoot before that.
        const auto hasReached = [&](double moment) {
            // A moment of 0 counts as reached even if an ease makes the time negative. The slack
            // keeps rounding from putting a cue off to a later step.
            return share == 1 || moment == 0 || (moment < timeline_->length && time + kTimeSlack >= moment);
        };
        if (!hasReached(cue.start)) return;
        // Started only now, so that it reads the state that earlier cues left, including those
        // that ended in this same step.
        if (!run.playback) run.playback = cue.action.start(stage_);
        run.done = hasReached(cue.end());
        // A cue of no duration ends where it starts, so it is done at once and the division by
        // zero is not reached. In a sequence of delay 0.5, a call and delay 0.5, share 0.6
        // finishes the first two and gives the last (0.6 - 0.5) / 0.5 = 0.2. A long step skips no
        // cue: those it passes still get their 1.
        run.playback(run.done ? 1.f : static_cast<float>((time - cue.start) / cue.action.duration()));
    }

    std::shared_ptr<const Timeline> timeline_;
    Action::Stage stage_;
    std::vector<Run> runs_;
};

Action play(Timeline timeline) {
    const auto shared = std::make_shared<const Timeline>(std::move(timeline));
    return Action{static_cast<float>(shared->length),
                  [shared](Action::Stage stage) { return TimelineRun(shared, stage); }}
        .scalingFromStart(shared->scalesFromStart);
}

}  // namespace

Action callWithNode(std::function<void(Node&)> function) {
    return {0, [function](Action::Stage stage) { return [function, &node = stage.node](float) { function(node); }; }};
}

Action call(std::function<void()> function) {
    return callWithNode([function](Node&) { function(); });
}

Action place(Vec2 position) {
    return callWithNode([position](Node& node) { node.setPosition(position); });
}

Action show() {
    return callWithNode([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return callWithNode([](Node& node) { node.setVisible(false); });
}

Action removeSelf() {
    return callWithNode(&Node::removeFromParent);
}

Action delay(float seconds) {
    return {seconds, [](Action::Stage) { return [](float) {}; }};
}

Action after(float seconds, std::function<void()> function) {
    return sequence({delay(seconds), call(std::move(function))});
}

Action sequence(const std::vector<Action>& steps) {
    Timeline timeline;
    // Each step starts at the length so far: steps of 0.5 and 0.3 seconds start at 0 and 0.5.
    for (const Action& step : steps) timeline.add(step, timeline.length);
    return play(std::move(timeline));
}

Action spawn(const std::vector<Action>& parts) {
    Timeline timeline;
    for (const Action& part : parts) timeline.add(part, 0);
    return play(std::move(timeline));
}

Action repeat(const Action& action, int times) {
    // A negative count would turn into a huge vector size, so it becomes 0: an empty sequence that
    // does nothing. Each round starts afresh, so three rounds of a move by 10 go 30.
    return sequence(std::vector(std::max(times, 0), action));
}

Action repeatForever(const Action& action) {
    return action.endless();
}

}  // namespace engine::act
