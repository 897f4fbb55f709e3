/*
 * Edits text at its end only: there is no cursor to move. Typed text, pasting and keys all end in
 * `edit`, which applies the length limit and tells the delegate, while `setText` changes the text
 * silently. Whatever alters the text or its look calls `refresh`, which lays out the label and the
 * caret anew inside a clipping field. Whether the box is being edited is not stored but asked of
 * the input's text focus.
 */
#include "engine/widgets/edit_box.h"

#include <algorithm>
#include <array>

#include "engine/host/device.h"
#include "engine/scene/director.h"
#include "engine/scene/input.h"
#include "engine/text/label.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

constexpr Vec2 kPadding{4, 2};
constexpr float kFontSize = 10;
constexpr float kCaretWidth = 0.75f;
constexpr float kBlinkSeconds = 0.5f;

/// The edges of three slices of a length, of which the outer two are `cap` long.
std::array<float, 4> slices(float length, float cap) {
    return {0, cap, length - cap, length};
}

}  // namespace

EditBox::EditBox(Size size, const std::string& background)
    : background_(spriteFrames().get(background)),
      field_(retain(Node::create())),
      label_(retain(Label::create("", "", kFontSize))),
      caret_(retain(ColorLayer::create(kWhite))) {
    Node::setContentSize(size);
    setAnchorPoint({0.5f, 0.5f});
    Node::setTouchEnabled(true);

    field_->setPosition(kPadding);
    field_->setContentSize({size.width - 2 * kPadding.x, size.height - 2 * kPadding.y});
    field_->setClipsChildren(true);
    label_->setAnchorPoint({});
    caret_->setVisible(false);
    field_->addChild(label_.get());
    field_->addChild(caret_.get());
    Node::addChild(field_.get(), 0);
    refresh();
}

void EditBox::setText(std::string_view text) {
    text_ = utf8::prefix(text, maxLength_);
    refresh();
}

void EditBox::setMultiline(bool on) {
    multiline_ = on;
    refresh();
}

void EditBox::setAlignment(TextAlign align) {
    align_ = align;
    refresh();
}

void EditBox::setFont(const std::string& font, float size) {
    label_->setFont(font);
    label_->setFontSize(size);
    refresh();
}

void EditBox::setFontColor(Color color) {
    textColor_ = color;
    refresh();
}

void EditBox::setPlaceholder(std::string_view text, Color color) {
    placeholder_ = text;
    placeholderColor_ = color;
    refresh();
}

bool EditBox::isEditing() const {
    return director().input().textFocus() == this;
}

void EditBox::openKeyboard() {
    // A second tap while editing would otherwise tell the delegate of a beginning again.
    if (isEditing()) return;
    // The focus comes first, since `blinkCaret` and `isEditing` go by it.
    director().input().setTextFocus(this);
    caret_->setVisible(true);
    schedule(&EditBox::blinkCaret, kBlinkSeconds);
    refresh();
    if (delegate_) delegate_->editBoxEditingDidBegin(this);
}

void EditBox::releaseUpEvent() {
    openKeyboard();
    Widget::releaseUpEvent();
}

void EditBox::onTextInput(std::string_view utf8) {
    std::u32string typed = utf8::decode(utf8);
    // Control characters are dropped, and a line break too unless the box is multiline, so a
    // pasted text of several lines is joined into one.
    std::erase_if(typed, [this](char32_t c) { return c == U'\n' ? !multiline_ : c < U' ' || c == U'\x7f'; });
    edit(text_ + utf8::encode(typed));
}

void EditBox::onEditKey(EditKey key) {
    switch (key) {
        // The length is an unsigned number, so it is raised to 1 before the subtraction; an empty
        // text gives 0 and stays empty.
        case EditKey::Backspace: return edit(utf8::prefix(text_, std::max<size_t>(utf8::length(text_), 1) - 1));
        case EditKey::Paste: return onTextInput(service<Clipboard>().text().value_or(""));
        case EditKey::Return: return multiline_ ? onTextInput("\n") : director().input().setTextFocus(nullptr);
    }
}

void EditBox::edit(std::string_view text) {
    // A copy, because Backspace passes a view into `text_`, which `setText` overwrites.
    const std::string allowed(utf8::prefix(text, maxLength_));
    // Typing into a full box ends here, without a call to the delegate.
    if (allowed == text_) return;
    setText(allowed);
    if (delegate_) delegate_->editBoxTextChanged(this, allowed);
}

void EditBox::onTextFocusLost() {
    blinkCaret();
    refresh();
    if (delegate_) delegate_->editBoxEditingDidEnd(this);
    // The delegate is looked at again, as the call before may have replaced or cleared it.
    if (delegate_) delegate_->editBoxReturn(this);
}

void EditBox::onExit() {
    Widget::onExit();
    blinkCaret();
}

void EditBox::blinkCaret() {
    // While editing this flips the caret; otherwise it hides it and ends the schedule, which is
    // why losing the focus and leaving the stage call it too.
    caret_->setVisible(isEditing() && !caret_->isVisible());
    if (!isEditing()) unschedule(&EditBox::blinkCaret);
}

void EditBox::refresh() {
    const Size room = field_->getContentSize();
    label_->setString(text_.empty() ? placeholder_ : text_);
    label_->setColor(text_.empty() ? placeholderColor_ : textColor_);
    label_->setAlignment(align_);
    label_->setDimensions({multiline_ ? room.width - kCaretWidth : 0, 0});

    // A text that outgrows the field shows its end, where the typing happens.
    const Size text = label_->getContentSize();
    // Negative when the text outgrows the field. The caret's width is set aside so that it fits
    // after the last character.
    const Vec2 spare{room.width - kCaretWidth - text.width, room.height - text.height};
    // Counts on the numeric values of `TextAlign`: half of one is the share of the spare width
    // left of the text.
    const float share = static_cast<float>(align_) / 2;
    // A single line sits halfway up. Several lines start at the top until they outgrow the field,
    // then rest on its bottom so that the last line shows; a placeholder keeps to the top even
    // then.
    const float bottom = multiline_ ? (text_.empty() ? spare.y : std::max(spare.y, 0.f)) : spare.y / 2;
    // In a room 100 wide, a text of 120 has -20.75 to spare: it starts there and ends at 99.25,
    // with 0.75 left for the caret.
    label_->setPosition(spare.x < 0 ? spare.x : spare.x * share, bottom);

    const float height = label_->getFontSize();
    // With no text the label holds the placeholder, whose end is not where left-aligned typing
    // begins.
    const bool atStart = text_.empty() && align_ == TextAlign::Left;
    const Vec2 end = atStart ? Vec2{0, text.height - height * 0.6f} : label_->layout().end;
    caret_->setContentSize({kCaretWidth, height});
    caret_->setPosition(label_->getPosition() + end - Vec2{0, height / 2});
    caret_->setColor(textColor_);
}

void EditBox::paint(DrawList& list, const Appearance& look) {
    if (!background_.texture) return;
    const Size from = background_.size;
    const Size to = getContentSize();
    // A third of the shortest side leaves a middle slice in both picture and box. A 30 by 30
    // picture on a 200 by 24 box gets corners of 8, and its middle column goes from 14 to 184
    // wide.
    const float cap = std::min({from.width, from.height, to.width, to.height}) / 3;
    const auto fromX = slices(from.width, cap), fromY = slices(from.height, cap);
    const auto toX = slices(to.width, cap), toY = slices(to.height, cap);
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const Rect part{fromX[column], fromY[row], fromX[column + 1] - fromX[column], fromY[row + 1] - fromY[row]};
            const Vec2 stretch{(toX[column + 1] - toX[column]) / part.size.width,
                               (toY[row + 1] - toY[row]) / part.size.height};
            // Scaling moves the part's own edge as well, so that is taken off before the part is
            // put at its place in the box.
            const Vec2 shift{toX[column] - part.minX() * stretch.x, toY[row] - part.minY() * stretch.y};
            background_.paint(list, {}, look.toWorld * Transform::of(shift, 0, stretch), look.tint, part);
        }
    }
}

}  // namespace engine
