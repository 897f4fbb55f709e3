/*
 * Eases a share of time along a curve; for a Bezier it halves the range of t until x matches the
 * share, then returns y.
 */
#include "engine/animation/timeline.h"

namespace engine {
namespace {

// Narrows t to 1/4096 of its range.
constexpr int kHalvings = 12;

float bezier(float first, float second, float t) {
    const float rest = 1 - t;
    return 3 * rest * t * (rest * first + t * second) + t * t * t;
}

}  // namespace

float Curve::at(float share) const {
    if (kind == Kind::Linear) return share;
    if (kind == Kind::Stepped) return 0;
    float low = 0;
    float high = 1;
    for (int i = 0; i < kHalvings; ++i) {
        const float middle = (low + high) / 2;
        (bezier(first.x, second.x, middle) < share ? low : high) = middle;
    }
    return bezier(first.y, second.y, (low + high) / 2);
}

}  // namespace engine
