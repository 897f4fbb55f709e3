// The actions: `node->runAction(act::sequence({act::fadeOut(0.3f), act::removeSelf()}))`.
#pragma once

#include <functional>
#include <vector>

#include "engine/actions/action.h"
#include "engine/scene/geometry.h"

namespace engine::act {

// Changes. Each starts from the node's state at the time. Moves and jumps that run together add up.
Action moveTo(float seconds, Vec2 position);
Action moveBy(float seconds, Vec2 offset);
Action jumpTo(float seconds, Vec2 position, float height, int jumps);
Action jumpBy(float seconds, Vec2 offset, float height, int jumps);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float x, float y);
Action scaleBy(float seconds, float factor);
/// Turns the shorter way round.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);
Action fadeTo(float seconds, int opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action tintTo(float seconds, Color color);
/// Hands `apply` the values from `from` to `to`.
Action tween(float seconds, float from, float to, std::function<void(float)> apply);

// Instants.
Action call(std::function<void()> function);
Action callWithNode(std::function<void(Node&)> function);
Action place(Vec2 position);
Action show();
Action hide();
Action removeSelf();

// Composition.
Action delay(float seconds);
/// A delay, then a call.
Action after(float seconds, std::function<void()> function);
/// One after the other. An endless step is left running beside the rest.
Action sequence(const std::vector<Action>& steps);
/// All at once; as long as the longest.
Action spawn(const std::vector<Action>& parts);
Action repeat(const Action& action, int times);
Action repeatForever(const Action& action);

// Eases. `curve` maps 0..1 to 0..1.
Action ease(const Action& action, std::function<float(float)> curve);
/// t ^ rate.
Action easeIn(const Action& action, float rate);
/// t ^ (1 / rate).
Action easeOut(const Action& action, float rate);
Action easeInOut(const Action& action, float rate);
Action easeBackIn(const Action& action);
Action easeBackOut(const Action& action);
Action easeBackInOut(const Action& action);
Action easeElasticOut(const Action& action, float period = 0.3f);

}  // namespace engine::act
