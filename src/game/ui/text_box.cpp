/*
 * Shows words on a label over a background, then hides the whole node when a tagged action runs
 * out.
 */
#include "game/ui/text_box.h"

#include "engine/actions/actions.h"

void C_TEXTBOX::setTextboxBg(Sprite* background) {
    addChild(background);
    setVisible(false);
    label_ = ui::label("", 7).centred().color(ui::kBeige).outlined().at(ui::centre(-4, -10)).addTo(background);
}

void C_TEXTBOX::setTextbox(std::string_view words, int fontSize, float seconds) {
    constexpr int kShowing = 1;
    // Otherwise the timer of an earlier text would hide this one too soon.
    stopActionByTag(kShowing);
    label_->setFontSize(static_cast<float>(fontSize));
    label_->setString(words);
    setScale(1);
    setVisible(true);
    runAction(act::after(0.1f + seconds, [this] { setTextboxOff(); }), kShowing);
}
