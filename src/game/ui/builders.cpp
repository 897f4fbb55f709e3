#include "game/ui/builders.h"

#include "engine/scene/director.h"

namespace ui {

LabelBuilder& LabelBuilder::outlined() {
    node_->enableOutline();
    return *this;
}

LabelBuilder& LabelBuilder::centred() {
    node_->setAlignment(TextAlign::Centre);
    return *this;
}

LabelBuilder& LabelBuilder::wrap(float width) {
    node_->setDimensions({width, 0});
    return *this;
}

LabelBuilder& LabelBuilder::fit(float width) {
    const float natural = node_->getContentSize().width;
    return natural * node_->getScaleX() > width ? scaleX(width / natural) : *this;
}

ButtonBuilder& ButtonBuilder::onTap(std::function<void()> action) {
    node_->setTapListener(std::move(action));
    return *this;
}

ButtonBuilder& ButtonBuilder::onPress(std::function<void()> action) {
    node_->setTouchListener([action = std::move(action)](Widget&, TouchPhase phase) {
        if (phase == TouchPhase::Began) action();
    });
    return *this;
}

ButtonBuilder& ButtonBuilder::onHold(std::function<bool()> step, float interval) {
    repeatWhileHeld(node_, std::move(step), interval);
    return *this;
}

ButtonBuilder& ButtonBuilder::caption(const Text& words, TextSize size, float lift) {
    Label* title = node_->getTitleLabel();
    title->setFont(fontFile());
    title->setFontSize(size.points);
    title->setScaleX(size.scaleX);
    title->enableOutline();
    title->setString(words);
    title->setPosition(centre(0, lift).in(node_));
    return *this;
}

ButtonBuilder& ButtonBuilder::sound(std::string name) {
    node_->setSoundName(std::move(name));
    return *this;
}

ButtonBuilder& ButtonBuilder::grey() {
    node_->setGray(true);
    return *this;
}

ButtonBuilder& ButtonBuilder::noZoom() {
    node_->setZoomScale(0);
    return *this;
}

ButtonBuilder& ButtonBuilder::inert() {
    node_->setTouchEnabled(false);
    return *this;
}

NodeBuilder<Sprite> sprite(const std::string& picture) {
    return NodeBuilder<Sprite>(Sprite::create(picture));
}

NodeBuilder<Sprite> shade(Size size) {
    Sprite* box = Sprite::create("images/black-512x512.png");
    box->setTextureRect({{}, size});
    return NodeBuilder<Sprite>(box);
}

NodeBuilder<ProgressTimer> gauge(const std::string& picture, ProgressTimer::Fill fill) {
    ProgressTimer* bar = ProgressTimer::create(picture, fill);
    bar->setPercentage(100);
    return NodeBuilder<ProgressTimer>(bar);
}

LabelBuilder label(const Text& words, TextSize size) {
    return LabelBuilder(Label::create(words, fontFile(), size.points)).scaleX(size.scaleX);
}

LabelBuilder bitmapLabel(const std::string& words) {
    return LabelBuilder(Label::createWithBitmapFont(words, "fonts/font.fnt"));
}

ButtonBuilder button(const std::string& picture) {
    return ButtonBuilder(C_Button::create(picture));
}

Size windowSize() {
    return director().getWinSize();
}

}  // namespace ui
