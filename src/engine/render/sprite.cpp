/*
 * Fits a chosen part of a frame to the node's content size and hands it to the frame to draw; a
 * new frame resets both part and size, so a texture rect has to be set after it.
 */
#include "engine/render/sprite.h"

namespace engine {

Sprite* Sprite::create(const std::string& picture) {
    Sprite* sprite = create();
    sprite->setPicture(picture);
    return sprite;
}

void Sprite::setFrame(SpriteFrame frame) {
    frame_ = std::move(frame);
    part_ = {{}, frame_.size};
    setContentSize(frame_.size);
}

void Sprite::setTextureRect(Rect part) {
    // The frame counts y up from its bottom: in a picture 100 high, 10 to 30 from the top becomes
    // 70 to 90.
    const Rect fromBottom{{part.minX(), frame_.size.height - part.maxY()}, part.size};
    part_ = fromBottom.intersection({{}, frame_.size});
    setContentSize(part.size);
}

void Sprite::paint(DrawList& list, const Appearance& look) {
    if (part_.size.width <= 0 || part_.size.height <= 0) return;
    const Size size = getContentSize();
    const Vec2 stretch{size.width / part_.size.width * (flippedX_ ? -1 : 1),
                       size.height / part_.size.height * (flippedY_ ? -1 : 1)};
    // Puts the part's centre on the node's, which also holds when a flip makes the stretch
    // negative.
    const Vec2 shift = size.centre() - Vec2{part_.centre().x * stretch.x, part_.centre().y * stretch.y};
    frame_.paint(list, {.blend = blend_, .grey = grey_, .sampling = sampling_},
                 look.toWorld * Transform::of(shift, 0, stretch), look.tint, part_);
}

}  // namespace engine
