/*
 * Builds a button whose tap listener holds the ticked state, flips it and reports it.
 */
#include "game/ui/check_box.h"

namespace ui {

ButtonBuilder checkBox(bool ticked, std::function<void(bool)> onChange) {
    C_Button* box = C_Button::create(checkBoxPicture(ticked));
    box->setTapListener([box, state = std::make_shared<bool>(ticked), onChange = std::move(onChange)] {
        *state = !*state;
        // The picture changes first, so one set by `onChange` stays.
        box->setPicture(checkBoxPicture(*state));
        onChange(*state);
    });
    return ButtonBuilder(box);
}

const char* checkBoxPicture(bool ticked) {
    return ticked ? "main_check_on.png" : "main_check_off.png";
}

}  // namespace ui
