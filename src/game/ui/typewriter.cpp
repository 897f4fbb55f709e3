#include "game/ui/typewriter.h"

#include "engine/actions/actions.h"
#include "engine/text/typeface.h"
#include "engine/text/utf8.h"
#include "game/ui/label_room.h"
#include "game/ui/sound_manager.h"

namespace {

/// The byte at which character `n`, counted from 0, begins; the text's length if it has fewer.
size_t getNthChar_UTF8(std::string_view text, size_t n) {
    return utf8::prefix(text, n).size();
}

}  // namespace

Typewriter::Typewriter(ui::TextSize size, float pace)
    : Label(trueTypeFace(ui::fontFile()), size.points, ""), pace_(pace), widest_(size.scaleX) {
    setScaleX(size.scaleX);
    enableOutline();
}

void Typewriter::write(std::string words) {
    constexpr float kFirstLetterDelay = 0.3f;
    fullText_ = std::move(words);
    letters_ = 0;
    fitRoom();
    unschedule(&Typewriter::writeLetter);
    schedule(&Typewriter::writeLetter, pace_, kForever, kFirstLetterDelay);
}

void Typewriter::viewAllText() {
    unschedule(&Typewriter::writeLetter);
    sounds().stopAllEffects();
    setString(fullText_);
}

void Typewriter::fitRoom() {
    if (!room_) return;
    // Measured on the whole text, so that the letters keep their width as it is typed.
    const std::string shown = getString();
    setString(fullText_);
    ui::keepWithin(this, *room_, widest_);
    setString(shown);
}

void Typewriter::writeLetter() {
    setString(fullText_.substr(0, getNthChar_UTF8(fullText_, ++letters_)));
    if (getString() != fullText_) return;
    unschedule(&Typewriter::writeLetter);
    if (onWritten_) onWritten_();
}

namespace ui {

C_Button* addNextArrow(Node* band, std::function<void()> onTap, float inset, float scale) {
    const Action nudge = act::repeatForever(act::sequence({act::moveBy(0.2f, {3, 0}), act::moveBy(0.5f, {-3, 0})}));
    return button("skip.png").scale(scale).at(right(-inset)).run(nudge).onTap(std::move(onTap)).addTo(band);
}

}  // namespace ui
