#include "game/ui/text_entry.h"

#include "game/ui/message.h"

TextEntry::TextEntry(const Look& look, const Rules& rules) : EditBox(look.size, look.picture), rules_(rules) {
    setFont(ui::fontFile(), look.fontSize);
    setFontColor(look.color);
    setPlaceholder(look.placeholder, look.color);
    setAlignment(look.align);
    setMultiline(look.multiline);
    setMaxLength(rules.maxCharacters);
    setDelegate(this);
}

std::optional<std::string> TextEntry::shownText() {
    if (getText().size() >= rules_.minBytes) return getText();
    if (!refusedJustNow_) showRefusal();
    return std::nullopt;
}

void TextEntry::showRefusal() {
    // It stands just above the field, on the field's board, which may still be opening: in the middle of the screen,
    // where a popup's field often is too, the field's frame and words showed through the box and across its words.
    constexpr float kGap = 4;
    ui::MessageLook look{.stay = 1.5f, .fontSize = 7};
    const Rect field = getBoundingBox();
    look.at = Vec2{field.centre().x, field.maxY() + kGap + look.box.height / 2};
    ui::toast(getParent(), rules_.refusal, look);
    refusedJustNow_ = true;
    scheduleOnce(
        "forget the refusal", [this](float) { refusedJustNow_ = false; }, 0);
}

void TextEntry::openKeyboardAfter(float seconds) {
    scheduleOnce(
        "open the keyboard", [this](float) { openKeyboard(); }, seconds);
}

void TextEntry::editBoxReturn(EditBox*) {
    if (getText().size() >= rules_.minBytes) {
        entered_ = getText();
        return;
    }
    if (rules_.refusalClears) entered_.clear();
    showRefusal();
}

ui::NodeBuilder<TextEntry> ui::textEntry(const TextEntry::Look& look, const TextEntry::Rules& rules) {
    return NodeBuilder<TextEntry>(make<TextEntry>(look, rules)).z(2);
}
