/*
 * Chooses between two ways of showing a press, and makes the title's label only when something
 * asks for it.
 */
#include "engine/widgets/button.h"

#include "engine/text/label.h"

namespace engine {
namespace {

constexpr float kTitleSize = 9;

}  // namespace

Button* Button::create(const std::string& picture) {
    auto* button = make<Button>();
    button->setPicture(picture);
    return button;
}

void Button::setPressedPicture(const std::string& picture) {
    pressedFrame_ = picture.empty() ? SpriteFrame{} : spriteFrames().get(picture);
}

Label* Button::getTitleLabel() {
    // A title that has been moved to another parent is given up, and a new one takes its place.
    if (!title_ || title_->getParent() != this) {
        title_ = Label::create("", "", kTitleSize);
        title_->setAlignment(TextAlign::Centre);
        title_->setPosition(getContentSize().centre());
        addChild(title_);
    }
    return title_;
}

void Button::setTitleText(std::string_view text) {
    getTitleLabel()->setString(text);
}

std::string Button::getTitleText() const {
    return title_ ? title_->getString() : "";
}

void Button::setContentSize(Size size) {
    // Must come before the base call, while the old size can still be read. Shifting by the
    // centre's move keeps an offset the title was given: from 20 to 30 wide it moves by 5.
    if (title_) title_->setPosition(title_->getPosition() + size.centre() - getContentSize().centre());
    ImageView::setContentSize(size);
}

void Button::draw() {
    if (title_) title_->setOpacity(getOpacity());
}

void Button::paint(DrawList& list, const Appearance& look) {
    // The pressed picture is drawn at its plain scale; only without one does the swelling apply.
    if (isPressed() && pressedFrame_.texture) return paintFrame(list, look, pressedFrame_, 1);
    paintFrame(list, look, frame(), isPressed() ? 1 + zoom_ : 1);
}

}  // namespace engine
