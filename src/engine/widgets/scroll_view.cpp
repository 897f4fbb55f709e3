/*
 * Moves an inner node by one number, the offset, which is 0 at the top and grows towards the end.
 * Touches, the wheel and calls for a glide only choose a motion; `advance`, scheduled by `start`,
 * then carries it on. A press becomes a drag, a release coasts, and a coast that stops past an end
 * glides back. Each change of the offset passes through `setOffset`, which also places the bar and
 * calls `onScrolled`.
 */
#include "engine/widgets/scroll_view.h"

#include <algorithm>

#include "engine/scene/director.h"
#include "engine/scene/input.h"

namespace engine {
namespace {

/// How far a finger may wander, in points, before a press becomes a drag.
constexpr float kDragThreshold = 5;
/// The share of a drag that moves the content once it is past an end.
constexpr float kOverdrag = 0.35f;
// Only about the last tenth of a second of a drag decides the speed of the fling.
constexpr float kFlingWindow = 0.1f;
constexpr float kMaxSpeed = 2500;
constexpr float kRestingSpeed = 8;
// Rates of decay, for each second.
constexpr float kFriction = 3;
constexpr float kFrictionPastEnd = 35;

constexpr float kBounceSeconds = 0.3f;
constexpr float kWheelStep = 36;
constexpr float kWheelSeconds = 0.15f;

constexpr float kBarSeconds = 0.8f;
constexpr float kBarFadeSeconds = 0.3f;
constexpr float kBarOpacity = 130;
constexpr float kShortestBar = 12;

}  // namespace

ScrollView::ScrollView() : inner_(retain(Node::create())), bar_(retain(ColorLayer::create(kWhite.withAlpha(0), {}))) {
    setClipsChildren(true);
    Node::setTouchEnabled(true);
    Node::addChild(inner_.get(), 0);
    Node::addChild(bar_.get(), 1);
}

ScrollView* ScrollView::create(Size size) {
    auto* view = make<ScrollView>();
    view->setContentSize(size);
    return view;
}

void ScrollView::setContentSize(Size size) {
    Node::setContentSize(size);
    setInnerContainerSize(wantedInnerSize_);
}

void ScrollView::setInnerContainerSize(Size size) {
    // The size as asked for is kept apart from the one in use. Asked for 100 in a view of 150, the
    // inner node gets 150; if the view shrinks to 80, it goes back to 100.
    wantedInnerSize_ = size;
    const Size view = getContentSize();
    inner_->setContentSize({std::max(size.width, view.width), std::max(size.height, view.height)});
    // A glide under way must not head for a place that the new size no longer has.
    glide_.to = clamped(glide_.to);
    setOffset(clamped(offset_));
}

void ScrollView::jumpToOffset(float offset) {
    motion_ = Motion::Resting;
    setOffset(clamped(offset));
}

void ScrollView::scrollToPercent(float percent, float seconds) {
    glideTo(getMaxOffset() * percent / 100, seconds);
}

void ScrollView::setScrollBar(float width, Vec2 margin, Color color) {
    barWidth_ = width;
    barMargin_ = margin;
    bar_->setColor(color);
    placeBar();
}

void ScrollView::keepBarShown() {
    barAtRest_ = true;
    placeBar();
}

bool ScrollView::onTouchBegan(const Touch& touch) {
    if (!containsWorldPoint(touch.location)) return false;
    // A finger that catches a fast list means to stop it, not to press the row that happens to pass.
    if (motion_ == Motion::Coasting && std::abs(velocity_) > 10 * kRestingSpeed) director().input().captureTouch(*this);
    // A press that never becomes a drag then has no samples, and its release no speed.
    samples_.clear();
    start(Motion::Pressed);
    return true;
}

void ScrollView::onTouchMoved(const Touch& touch) {
    const auto risenSince = [&](Vec2 from) {
        return convertToNodeSpace(touch.location).y - convertToNodeSpace(from).y;
    };
    float step = risenSince(touch.previous);
    if (motion_ != Motion::Dragging) {
        // Counts from where the touch began, so the way to the threshold is not lost to the
        // content.
        step = risenSince(touch.start);
        if (std::abs(step) < kDragThreshold || getMaxOffset() <= 0) return;
        director().input().captureTouch(*this);
        start(Motion::Dragging);
        // `sampleDrag` reads the last sample, so there has to be one before it first runs.
        samples_.assign(1, {0, offset_});
    }
    // Past an end the offset holds only a share of the pull, so the full pull is worked out first,
    // and shortened again after the step. At -7 the finger has pulled -20; 10 more make -30, and
    // the offset becomes -10.5.
    const float pastEnd = offset_ - clamped(offset_);
    const float pulled = clamped(offset_) + pastEnd / kOverdrag + step;
    setOffset(clamped(pulled) + (pulled - clamped(pulled)) * kOverdrag);
}

void ScrollView::release() {
    if (motion_ != Motion::Pressed && motion_ != Motion::Dragging) return;
    velocity_ = 0;
    // Without time between the samples there is no speed to work out, and nothing to divide by.
    if (!samples_.empty() && samples_.back().seconds > samples_.front().seconds) {
        const float speed = (offset_ - samples_.front().offset) / (samples_.back().seconds - samples_.front().seconds);
        velocity_ = std::clamp(speed, -kMaxSpeed, kMaxSpeed);
    }
    // A plain press goes this way too: at speed 0 the coast ends at once, and returns content that
    // was caught past an end.
    start(Motion::Coasting);
}

bool ScrollView::onWheel(Vec2, float notches) {
    if (!isTouchEnabled() || getMaxOffset() <= 0) return false;
    // During a drag the finger keeps the content; the notch counts as handled but moves nothing.
    if (motion_ == Motion::Dragging) return true;
    // Quick notches add up, but they take over from a long glide where it is.
    const bool wheeling = motion_ == Motion::Gliding && glide_.seconds == kWheelSeconds;
    // Two quick notches of -1 from offset 100 aim at 136, then at 172, rather than at 36 beyond
    // wherever the first had got to.
    glideTo((wheeling ? glide_.to : offset_) - notches * kWheelStep, kWheelSeconds);
    return true;
}

void ScrollView::glideTo(float offset, float seconds) {
    // `glide` divides by the seconds, so a glide without any becomes a jump.
    if (seconds <= 0) return jumpToOffset(offset);
    glide_ = {.from = offset_, .to = clamped(offset), .seconds = seconds};
    start(Motion::Gliding);
}

void ScrollView::start(Motion motion) {
    motion_ = motion;
    schedule(&ScrollView::advance);
}

void ScrollView::advance(float dt) {
    if (motion_ == Motion::Dragging) sampleDrag(dt);
    if (motion_ == Motion::Coasting) coast(dt);
    // Comes after the coast, so that a bounce begun there takes its first step in the same call.
    if (motion_ == Motion::Gliding) glide(dt);

    const bool moving = motion_ != Motion::Resting && motion_ != Motion::Pressed;
    // Filled up again while the content moves, then runs down. The bar stays at full strength
    // until 0.3 seconds are left; at 0.15 its opacity is 65.
    barLife_ = moving && getMaxOffset() > 0 ? kBarSeconds : std::max(0.f, barLife_ - dt);
    if (!barAtRest_) bar_->setOpacity(static_cast<int>(kBarOpacity * std::min(1.f, barLife_ / kBarFadeSeconds)));
    // Goes on after the content has stopped, until the bar has faded.
    if (motion_ == Motion::Resting && barLife_ == 0) unschedule(&ScrollView::advance);
}

void ScrollView::sampleDrag(float dt) {
    samples_.push_back({samples_.back().seconds + dt, offset_});
    // Two samples stay even when one slow frame is longer than the window, so a release still
    // finds a span to measure.
    while (samples_.size() > 2 && samples_.back().seconds - samples_.front().seconds > kFlingWindow)
        samples_.pop_front();
}

void ScrollView::coast(float dt) {
    // The exponential makes the decay of speed independent of the frame rate. In a tenth of a
    // second 74 percent of the speed is left within the ends, but 3 percent past them.
    velocity_ *= std::exp(-(offset_ == clamped(offset_) ? kFriction : kFrictionPastEnd) * dt);
    setOffset(offset_ + velocity_ * dt);
    if (std::abs(velocity_) >= kRestingSpeed) return;
    motion_ = Motion::Resting;
    // `glideTo` clamps its target, so passing the present offset means the nearest end.
    if (offset_ != clamped(offset_)) glideTo(offset_, kBounceSeconds);
}

void ScrollView::glide(float dt) {
    glide_.elapsed += dt;
    const float left = 1 - glide_.elapsed / glide_.seconds;
    if (left <= 0) return jumpToOffset(glide_.to);
    // Fast first and slow at the close: at half the time the cube of 0.5 leaves 12.5 percent of
    // the way.
    setOffset(std::lerp(glide_.to, glide_.from, left * left * left));
}

float ScrollView::clamped(float offset) const {
    return std::clamp(offset, 0.f, getMaxOffset());
}

void ScrollView::setOffset(float offset) {
    offset_ = offset;
    inner_->setPositionY(offset - getMaxOffset());
    placeBar();
    onScrolled();
}

void ScrollView::placeBar() {
    if (getMaxOffset() <= 0) return bar_->setContentSize({});
    const Size view = getContentSize();
    const float track = view.height - 2 * barMargin_.y;
    // As long a share of the track as the view is of the content, but never under 12. A view of
    // 100 on content of 400, with margins of 5, has a track of 90 and a bar of 22.5.
    const float length = std::max(kShortestBar, track * view.height / getInnerContainerSize().height);
    // The offset is clamped here, so a pull past an end does not push the bar off its track.
    const float below = (track - length) * (1 - clamped(offset_) / getMaxOffset());
    bar_->setContentSize({barWidth_, length});
    bar_->setPosition(view.width - barMargin_.x - barWidth_, barMargin_.y + below);
    if (barAtRest_) bar_->setOpacity(static_cast<int>(kBarOpacity));
}

}  // namespace engine
