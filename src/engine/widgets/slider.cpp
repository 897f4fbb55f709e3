/*
 * Turns a finger's place along the track into a number, and a number into a fill and a thumb
 * position. Touches reach setValue through onTouchMoved, and the listener hears of it; setRange
 * and the constructor call show directly, so it does not. The value is clamped and stored in show
 * alone, together with the picture.
 */
#include "engine/widgets/slider.h"

#include <algorithm>

#include "engine/render/sprite.h"
#include "engine/widgets/progress_timer.h"

namespace engine {

Slider::Slider(const std::string& track, const std::string& progress, const std::string& thumb)
    : track_(retain(Sprite::create(track))),
      progress_(retain(ProgressTimer::create(progress, ProgressTimer::Fill::FromLeft))),
      thumb_(retain(Sprite::create(thumb))) {
    // Wide enough for the thumb at either end, which is also how a finger gets past the ends.
    const Size rail = track_->getContentSize();
    const Size knob = thumb_->getContentSize();
    const Size size{rail.width + knob.width, std::max(rail.height, knob.height)};
    Node::setContentSize(size);
    setAnchorPoint({0.5f, 0.5f});
    Node::setTouchEnabled(true);
    for (Node* part : std::initializer_list<Node*>{track_.get(), progress_.get(), thumb_.get()}) {
        part->setPosition(size.centre());
        Node::addChild(part, 0);
    }
    // Has to follow the loop, which centres the thumb and would undo the position set here.
    show(0);
}

void Slider::setProgressColor(Color color) {
    progress_->setColor(color);
}

void Slider::setRange(float minimum, float maximum) {
    minimum_ = minimum;
    maximum_ = std::max(minimum, maximum);
    show(value_);
}

void Slider::setValue(float value) {
    show(value);
    if (const Listener listener = listener_) listener(*this);
}

void Slider::show(float value) {
    // Written so that NaN fails the comparison and becomes the minimum.
    value_ = value > minimum_ ? std::min(value, maximum_) : minimum_;
    // In a range of 10 to 30 the value 15 gives 0.25: a quarter filled, the thumb 50 points along
    // a 200-point rail. An empty range gives 0 instead of dividing by zero.
    const float share = maximum_ > minimum_ ? (value_ - minimum_) / (maximum_ - minimum_) : 0;
    const Rect rail = track_->getBoundingBox();
    progress_->setPercentage(share * 100);
    thumb_->setPositionX(rail.minX() + share * rail.size.width);
}

bool Slider::onTouchBegan(const Touch& touch) {
    if (!containsWorldPoint(touch.location)) return false;
    onTouchMoved(touch);
    return true;
}

void Slider::onTouchMoved(const Touch& touch) {
    const Rect rail = track_->getBoundingBox();
    if (rail.size.width <= 0) return;
    const float share = (convertToNodeSpace(touch.location).x - rail.minX()) / rail.size.width;
    setValue(std::lerp(minimum_, maximum_, std::clamp(share, 0.f, 1.f)));
}

Description Slider::describe() const {
    return {Description::Kind::Button, track_->describe().text};
}

}  // namespace engine
