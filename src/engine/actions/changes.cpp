/*
 * Builds the actions that move, scale, turn, fade and tint a node. Each builder returns an Action
 * whose starter runs when the action begins, reads the node's state at that moment and hands back
 * a playback that holds it, so one action can run many times from different places. The playbacks
 * compute their value from the share and the captured start, not from the step before. Position is
 * the exception: travel() also remembers what it last set, to tell its own motion from that of
 * others.
 */
#include <cmath>

#include "engine/actions/actions.h"
#include "engine/scene/node.h"

namespace engine::act {
namespace {

/// Exact at both ends.
Vec2 between(Vec2 from, Vec2 to, float share) {
    return {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)};
}

// Cuts towards zero: 0 to 255 at share 0.5 gives 127. The share is not clamped, so an ease that
// overshoots to 1.1 gives 280.
int between(int from, int to, float share) {
    return static_cast<int>(std::lerp(static_cast<float>(from), static_cast<float>(to), share));
}

// One parabola for each jump, peaking at `height` in its middle. With 2 jumps, share 0.25 has
// phase 0.5 and full height, and share 0.5 has phase 0 and touches the ground. At share 1 the
// phase is 0 again, so a jump ends on its target.
float hop(float share, float height, int jumps) {
    const float phase = std::fmod(share * static_cast<float>(jumps), 1.f);
    return 4 * height * phase * (1 - phase);
}

/// What others do to the position meanwhile is carried along, so that moves add up.
Playback travel(Node& node, Vec2 to, float height, int jumps) {
    return [&node, to, height, jumps, from = node.getPosition(), last = node.getPosition(),
            drift = Vec2{}](float share) mutable {
        // Must come before `last` is overwritten: the gap between the node and `last` is what
        // others moved since this run's last step. Two moves by 10 and by 5 from 0, stepped at 0.5
        // and 1, set 5, 7.5, 12.5 and 15. For the same reason moveTo ends at its target plus
        // whatever others added.
        drift += node.getPosition() - last;
        last = between(from, to, share) + drift + Vec2{0, hop(share, height, jumps)};
        node.setPosition(last);
    };
}

Vec2 scaleOf(const Node& node) {
    return {node.getScaleX(), node.getScaleY()};
}

Playback rescale(Node& node, Vec2 to) {
    return [&node, to, from = scaleOf(node)](float share) {
        const Vec2 scale = between(from, to, share);
        node.setScale(scale.x, scale.y);
        node.noteScaledByAction();
    };
}

Playback turn(Node& node, float degrees) {
    return [&node, degrees, from = node.getRotation()](float share) { node.setRotation(from + degrees * share); };
}

}  // namespace

Action moveTo(float seconds, Vec2 position) {
    return jumpTo(seconds, position, 0, 0);
}

Action moveBy(float seconds, Vec2 offset) {
    return jumpBy(seconds, offset, 0, 0);
}

Action jumpTo(float seconds, Vec2 position, float height, int jumps) {
    return {seconds, [=](Action::Stage stage) { return travel(stage.node, position, height, jumps); }};
}

Action jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    // The target is fixed at each start, so a repeated jumpBy goes on from where the last one
    // ended.
    return {seconds,
            [=](Action::Stage stage) { return travel(stage.node, stage.node.getPosition() + offset, height, jumps); }};
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float x, float y) {
    return Action{seconds, [=](Action::Stage stage) { return rescale(stage.node, {x, y}); }}.scalingFromStart();
}

Action scaleBy(float seconds, float factor) {
    // Multiplies both axes, so a mirrored node stays mirrored: -1 by a factor of 2 becomes -2.
    return Action{seconds, [=](Action::Stage stage) { return rescale(stage.node, scaleOf(stage.node) * factor); }}
        .scalingFromStart();
}

Action rotateTo(float seconds, float degrees) {
    return {seconds, [=](Action::Stage stage) {
                // The remainder lies within -180..180. From 350 to 10 it is 20, so the node ends
                // at 370: the same direction, not wrapped back.
                return turn(stage.node, std::remainder(degrees - stage.node.getRotation(), 360.f));
            }};
}

Action rotateBy(float seconds, float degrees) {
    return {seconds, [=](Action::Stage stage) { return turn(stage.node, degrees); }};
}

Action fadeTo(float seconds, int opacity) {
    return {seconds, [=](Action::Stage stage) {
                return [&node = stage.node, opacity, from = stage.node.getOpacity()](float share) {
                    node.setOpacity(between(from, opacity, share));
                };
            }};
}

Action fadeIn(float seconds) {
    return fadeTo(seconds, 255);
}

Action fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

Action tintTo(float seconds, Color to) {
    return {seconds, [=](Action::Stage stage) {
                return [&node = stage.node, to, from = stage.node.getColor()](float share) {
                    node.setColor(
                        {between(from.r, to.r, share), between(from.g, to.g, share), between(from.b, to.b, share)});
                };
            }};
}

Action tween(float seconds, float from, float to, std::function<void(float)> apply) {
    return {seconds, [=](Action::Stage) { return [=](float share) { apply(std::lerp(from, to, share)); }; }};
}

}  // namespace engine::act
