// A field for a code or a name, which accepts what was typed only if it is long enough.
#pragma once

#include <optional>

#include "engine/widgets/edit_box.h"
#include "game/ui/builder.h"
#include "game/ui/style.h"

class TextEntry : public EditBox, private EditBoxDelegate {
public:
    struct Look {
        std::string picture = "main_login.png";
        Size size{100, 20};
        float fontSize = 10;
        Color color{242, 164, 0};
        ui::Text placeholder;
        TextAlign align = TextAlign::Centre;
        /// Wraps, and the return key breaks the line.
        bool multiline = false;
    };

    struct Rules {
        size_t maxCharacters = 10;
        size_t minBytes = 0;
        /// Shown when the editing ends on too short a text.
        TextId refusal;
        /// Whether a refusal also drops the text accepted before.
        bool refusalClears = false;
    };

    TextEntry(const Look& look, const Rules& rules);

    /// The text that was last accepted; empty at first. A touch on a button ends the editing before the button acts.
    const std::string& entered() const { return entered_; }
    /// The text in the box, if it is long enough. Otherwise it tells the player why not, unless the end of the editing
    /// that the same touch caused has just done so.
    std::optional<std::string> shownText();
    void showRefusal();
    /// Starts the editing by itself, that long after coming on stage.
    void openKeyboardAfter(float seconds);

private:
    void editBoxReturn(EditBox*) override;

    Rules rules_;
    std::string entered_;
    /// Until the next frame.
    bool refusedJustNow_ = false;
};

namespace ui {

NodeBuilder<TextEntry> textEntry(const TextEntry::Look& look, const TextEntry::Rules& rules);

}  // namespace ui
