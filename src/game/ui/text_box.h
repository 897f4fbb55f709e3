// A speech box that shows one line for a while and hides itself.
#pragma once

#include "game/ui/builders.h"

class C_TEXTBOX : public Node {
public:
    static C_TEXTBOX* create() { return make<C_TEXTBOX>(); }

    /// Builds the box, hidden. Call it first.
    void setTextboxBg(Sprite* background);
    /// Replaces whatever is shown, and restarts the time.
    void setTextbox(std::string_view words, int fontSize, float seconds);
    void setTextboxOff() { setVisible(false); }

private:
    Label* label_ = nullptr;
};
