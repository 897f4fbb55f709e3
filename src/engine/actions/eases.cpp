/*
 * Bends the share of time that an action's playback receives, and leaves its duration alone. The
 * eases all go through ease(), which starts the wrapped action and passes each share through a
 * curve. Eases can be nested: the outermost curve is applied first.
 */
#include <cmath>
#include <numbers>

#include "engine/actions/actions.h"

namespace engine::act {
namespace {

/// Pulls back by a tenth of the way.
constexpr float kOvershoot = 1.70158f;

// Gives 0 at 0 and 1 at 1, and is negative in between until t passes overshoot / (overshoot + 1),
// about 0.63 for kOvershoot.
float backIn(float t, float overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

/// `in` for the first half, and its mirror image for the second.
float inOut(float t, auto in) {
    // With a square as `in`, t = 0.75 gives 1 - 0.25 / 2 = 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

// The result is not endless, even if `action` is: it eases one round.
Action ease(const Action& action, std::function<float(float)> curve) {
    return Action{action.duration(),
                  [action, curve](Action::Stage stage) {
                      return [playback = action.start(stage), curve](float share) {
                          // The curve is skipped at 1, so that the action ends exactly:
                          // easeElasticOut with its default period would give about 1.0005 there.
                          playback(share == 1 ? 1 : curve(share));
                      };
                  }}
        .scalingFromStart(action.scalesFromStart());
}

Action easeIn(const Action& action, float rate) {
    // An outer ease may hand in a negative t, and a negative base with a fractional rate would
    // give NaN.
    return ease(action, [rate](float t) { return std::pow(std::abs(t), rate); });
}

Action easeOut(const Action& action, float rate) {
    return easeIn(action, 1 / rate);
}

Action easeInOut(const Action& action, float rate) {
    return ease(action, [rate](float t) { return inOut(t, [rate](float u) { return std::pow(std::abs(u), rate); }); });
}

Action easeBackIn(const Action& action) {
    return ease(action, [](float t) { return backIn(t, kOvershoot); });
}

Action easeBackOut(const Action& action) {
    return ease(action, [](float t) { return 1 - backIn(1 - t, kOvershoot); });
}

Action easeBackInOut(const Action& action) {
    return ease(action, [](float t) { return inOut(t, [](float u) { return backIn(u, kOvershoot * 1.525f); }); });
}

Action easeElasticOut(const Action& action, float period) {
    return ease(action, [period](float t) {
        return 1 - std::pow(2.f, -10 * t) * std::cos(t * 2 * std::numbers::pi_v<float> / period);
    });
}

}  // namespace engine::act
