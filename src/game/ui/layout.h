// Places relative to a parent: `ui::top(0, -15)` is 15 points below the middle of the parent's top edge.
#pragma once

#include "engine/scene/node.h"
#include "game/core/engine_names.h"

namespace ui {

/// A point of a parent, given as a share of its size plus an offset. A plain point counts from the lower left corner.
struct Spot {
    constexpr Spot(Vec2 point) : offset(point) {}
    constexpr Spot(auto x, auto y) : offset(x, y) {}
    static constexpr Spot from(Vec2 share, Vec2 offset) {
        Spot spot(offset);
        spot.share = share;
        return spot;
    }

    constexpr Spot operator+(Vec2 shift) const { return from(share, offset + shift); }
    constexpr Vec2 in(Size size) const { return Vec2{size.width * share.x, size.height * share.y} + offset; }
    Vec2 in(const Node* parent) const { return in(parent->getContentSize()); }

    Vec2 share;
    Vec2 offset;
};

// Anchor points, and the shares of the spots below
inline constexpr Vec2 kCentre{0.5, 0.5};
inline constexpr Vec2 kLeft{0, 0.5};
inline constexpr Vec2 kRight{1, 0.5};
inline constexpr Vec2 kTop{0.5, 1};
inline constexpr Vec2 kBottom{0.5, 0};
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottomRight{1, 0};

// clang-format off
constexpr Spot centre(float dx = 0, float dy = 0) { return Spot::from(kCentre, {dx, dy}); }
constexpr Spot left(float dx = 0, float dy = 0) { return Spot::from(kLeft, {dx, dy}); }
constexpr Spot right(float dx = 0, float dy = 0) { return Spot::from(kRight, {dx, dy}); }
constexpr Spot top(float dx = 0, float dy = 0) { return Spot::from(kTop, {dx, dy}); }
constexpr Spot bottom(float dx = 0, float dy = 0) { return Spot::from(kBottom, {dx, dy}); }
constexpr Spot topLeft(float dx = 0, float dy = 0) { return Spot::from(kTopLeft, {dx, dy}); }
constexpr Spot topRight(float dx = 0, float dy = 0) { return Spot::from(kTopRight, {dx, dy}); }
constexpr Spot bottomRight(float dx = 0, float dy = 0) { return Spot::from(kBottomRight, {dx, dy}); }
// clang-format on

}  // namespace ui
