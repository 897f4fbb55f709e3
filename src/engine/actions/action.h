// A change to a node over time. An action is a value: it can be copied, kept and run on many nodes.
#pragma once

#include <functional>
#include <memory>

namespace engine {

class Node;

/// One run of an action. It is called with the share of the duration that has passed, and last with exactly 1.
/// An ease may overshoot 0..1 on the way.
using Playback = std::function<void(float)>;

class Action {
public:
    struct Stage {
        Node& node;
        /// Turns true when a step stops the action that it belongs to; the remaining steps must not run then.
        const bool& stopped;
    };
    /// Reads the node's present state and returns the run that starts from it.
    using Starter = std::function<Playback(Stage)>;

    /// Does nothing, and takes no time.
    Action() = default;
    Action(float seconds, Starter starter)
        : starter_(std::make_shared<const Starter>(std::move(starter))), seconds_(seconds > 0 ? seconds : 0) {}

    /// Of one round, if the action is endless.
    float duration() const { return seconds_; }
    bool isEndless() const { return endless_; }
    Action endless() const {
        Action copy = *this;
        copy.endless_ = true;
        return copy;
    }
    /// Whether its first step changes the node's scale: a node that is given one zooms from the frame that gives it,
    /// though the action steps only in the next.
    bool scalesFromStart() const { return scalesFromStart_; }
    Action scalingFromStart(bool scales = true) const {
        Action copy = *this;
        copy.scalesFromStart_ = scales;
        return copy;
    }

    Playback start(Stage stage) const {
        return starter_ ? (*starter_)(stage) : [](float) {};
    }

private:
    std::shared_ptr<const Starter> starter_;
    float seconds_ = 0;
    bool endless_ = false;
    bool scalesFromStart_ = false;
};

}  // namespace engine
