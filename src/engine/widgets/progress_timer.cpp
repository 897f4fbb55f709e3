/*
 * Draws a bar by cutting the frame to a narrower rectangle, and a sweep by building a fan of
 * triangles around a hub. Both work in the picture's own units and leave stretching to the
 * transform. The actions only set the percentage over time, through the same limits as any other
 * caller.
 */
#include "engine/widgets/progress_timer.h"

#include <algorithm>
#include <numbers>
#include <optional>

namespace engine {
namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

/// Where a ray from `hub`, turned clockwise from straight up, leaves `box`.
Vec2 edgeAt(const Rect& box, Vec2 hub, float angle) {
    // Sine and cosine trade their usual places because the angle starts at the top: a quarter turn
    // gives (1, 0), to the right.
    const Vec2 ray{std::sin(angle), std::cos(angle)};
    // The length at which the ray meets the side it heads for. A ray along the other axis never
    // meets it, so the largest number lets that axis decide. The hub must lie within the box.
    const auto reach = [](float direction, float back, float ahead) {
        return direction == 0 ? std::numeric_limits<float>::max() : (direction > 0 ? ahead : back) / direction;
    };
    return hub + ray * std::min(reach(ray.x, box.minX() - hub.x, box.maxX() - hub.x),
                                reach(ray.y, box.minY() - hub.y, box.maxY() - hub.y));
}

float angleOf(Vec2 direction) {
    // The left half comes out negative, so a full turn is added: straight left is 270 degrees, not
    // -90.
    const float angle = std::atan2(direction.x, direction.y);
    return angle < 0 ? angle + kFullTurn : angle;
}

Action progress(float seconds, std::optional<float> from, float to) {
    return {seconds, [=](Action::Stage stage) -> Playback {
                auto* timer = dynamic_cast<ProgressTimer*>(&stage.node);
                if (!timer) return [](float) {};
                // Without a given start, the percentage is read when the action gets its node, not
                // when it is made.
                const float start = from.value_or(timer->getPercentage());
                return [=](float share) { timer->setPercentage(std::lerp(start, to, share)); };
            }};
}

}  // namespace

ProgressTimer::ProgressTimer(SpriteFrame frame, Fill fill) : frame_(std::move(frame)), fill_(fill) {
    setAnchorPoint({0.5f, 0.5f});
    Node::setContentSize(frame_.size);
}

ProgressTimer* ProgressTimer::create(const std::string& picture, Fill fill) {
    return make<ProgressTimer>(spriteFrames().get(picture), fill);
}

void ProgressTimer::setPercentage(double percentage) {
    // A value that is not a number fails the comparison; `std::min` alone would let it through.
    percentage_ = percentage > 0 ? static_cast<float>(std::min(percentage, 100.0)) : 0;
}

void ProgressTimer::paint(DrawList& list, const Appearance& look) {
    if (!frame_.texture || percentage_ == 0) return;
    const Size whole = frame_.size;
    const Vec2 stretch{getContentSize().width / whole.width, getContentSize().height / whole.height};
    const Transform toWorld = look.toWorld * Transform::of({}, 0, stretch);
    if (fill_ == Fill::Radial) return paintSweep(list, toWorld, look.tint);

    // A picture 80 wide at 25 percent shows 20: from 0 when filled from the left, from 60 when
    // filled from the right.
    const float width = whole.width * percentage_ / 100;
    frame_.paint(list, {}, toWorld, look.tint,
                 {fill_ == Fill::FromLeft ? 0 : whole.width - width, 0, width, whole.height});
}

void ProgressTimer::paintSweep(DrawList& list, const Transform& toWorld, Color color) const {
    const Rect& box = frame_.stored;
    // Keeps the hub inside the box, as `edgeAt` requires.
    const Vec2 hub = box.contains(frame_.size.centre()) ? frame_.size.centre() : box.centre();
    const float sweep = kFullTurn * percentage_ / 100;

    std::vector<Vertex> fan;
    const auto add = [&](Vec2 point) { fan.push_back({toWorld.apply(point), color, frame_.uvAt(point)}); };
    add(hub);
    add(edgeAt(box, hub, 0));
    // Clockwise from the top right, so the fan's points stay in order of angle. At 50 percent of a
    // square the corners at 45 and 135 degrees are in, and the last point is the middle of the
    // bottom edge.
    for (const Vec2 corner :
         {Vec2{box.maxX(), box.maxY()}, Vec2{box.maxX(), box.minY()}, box.origin, Vec2{box.minX(), box.maxY()}}) {
        if (angleOf(corner - hub) < sweep) add(corner);
    }
    add(edgeAt(box, hub, sweep));
    list.addFan({.texture = frame_.texture.get()}, fan);
}

Action act::progressTo(float seconds, float percentage) {
    return progress(seconds, std::nullopt, percentage);
}

Action act::progressFromTo(float seconds, float from, float to) {
    return progress(seconds, from, to);
}

}  // namespace engine
