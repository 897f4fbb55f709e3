/*
 * Turns raw touches into phases for a single listener, and paints a picture stretched over a
 * widget's rectangle. A touch that begins inside sends Began, then Moved for its moves, and closes
 * with Ended or Cancelled; pressed_ carries the last known state between these calls.
 */
#include "engine/widgets/widget.h"

namespace engine {

void Widget::setTapListener(std::function<void()> listener) {
    // Takes the widget's one listener slot, so a touch listener set earlier is dropped.
    setTouchListener([listener = std::move(listener)](Widget&, TouchPhase phase) {
        if (phase == TouchPhase::Ended && listener) listener();
    });
}

bool Widget::onTouchBegan(const Touch& touch) {
    if (!containsWorldPoint(touch.location)) return false;
    pressed_ = true;
    notify(TouchPhase::Began);
    return true;
}

void Widget::onTouchMoved(const Touch& touch) {
    pressed_ = containsWorldPoint(touch.location);
    notify(TouchPhase::Moved);
}

void Widget::onTouchEnded(const Touch& touch) {
    // Judged by the last move, so that a widget that slides away under a still finger is tapped all the same.
    const bool inside = touch.delta() == Vec2{} ? pressed_ : containsWorldPoint(touch.location);
    // A widget disabled during the press gets a cancel here, not a tap.
    if (!inside || !isTouchEnabled()) return onTouchCancelled(touch);
    // Cleared before the listener runs, which therefore sees isPressed() as false.
    pressed_ = false;
    releaseUpEvent();
}

void Widget::onTouchCancelled(const Touch&) {
    pressed_ = false;
    notify(TouchPhase::Cancelled);
}

void Widget::notify(TouchPhase phase) {
    // A copy, since the listener may replace itself.
    if (const TouchListener listener = listener_) listener(*this, phase);
}

ImageView* ImageView::create(const std::string& picture) {
    auto* view = make<ImageView>();
    view->setPicture(picture);
    return view;
}

void ImageView::setPicture(const std::string& picture) {
    // The same name again leaves the content size alone, even if it was changed since.
    if (picture == frame_.name) return;
    frame_ = picture.empty() ? SpriteFrame{} : spriteFrames().get(picture);
    setContentSize(frame_.size);
}

void ImageView::paintFrame(DrawList& list, const Appearance& look, const SpriteFrame& frame, float zoom) const {
    if (!frame.texture) return;
    const Size shown = getContentSize() * zoom;
    const Vec2 stretch{shown.width / frame.size.width, shown.height / frame.size.height};
    // Content of 100 by 50 at zoom 1.2 is shown as 120 by 60, so the origin moves by (-10, -5) to
    // keep the centre.
    const Transform fit = Transform::of(getContentSize().centre() - shown.centre(), 0, stretch);
    frame.paint(list, {.grey = grey_}, look.toWorld * fit, look.tint, {{}, frame.size});
}

}  // namespace engine
