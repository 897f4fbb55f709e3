/*
 * Computes overlaps of rectangles, and builds, applies and inverts the affine transforms that
 * place nodes.
 */
#include "engine/scene/geometry.h"

#include <algorithm>
#include <limits>
#include <numbers>

namespace engine {

Rect Rect::intersection(const Rect& other) const {
    const Vec2 low{std::max(minX(), other.minX()), std::max(minY(), other.minY())};
    const Vec2 high{std::min(maxX(), other.maxX()), std::min(maxY(), other.maxY())};
    // Without the clamp, rectangles that lie apart would give a negative size.
    return {low, {std::max(0.f, high.x - low.x), std::max(0.f, high.y - low.y)}};
}

Transform Transform::of(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {scale.x, 0, 0, scale.y, position.x, position.y};
    // Negated because a positive angle turns anticlockwise when y points up.
    const float radians = -degrees * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, position.x, position.y};
}

Rect Transform::apply(const Rect& rect) const {
    const Vec2 corner = apply(rect.origin);
    const Vec2 across = Vec2{a, b} * rect.size.width;
    const Vec2 up = Vec2{c, d} * rect.size.height;
    // Adds up the negative parts of both edge vectors to find the lower left corner: a 10 by 4
    // rectangle at the origin, turned by 90 degrees, has edges (0, -10) and (4, 0), so its box
    // starts at (0, -10) and measures 4 by 10.
    return {corner.x + std::min(0.f, across.x) + std::min(0.f, up.x),
            corner.y + std::min(0.f, across.y) + std::min(0.f, up.y), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

Transform Transform::inverse() const {
    const float determinant = a * d - b * c;
    constexpr float kFar = std::numeric_limits<float>::max();
    if (determinant == 0) return {0, 0, 0, 0, kFar, kFar};
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * ty - d * tx) / determinant,
            (b * tx - a * ty) / determinant};
}

}  // namespace engine
