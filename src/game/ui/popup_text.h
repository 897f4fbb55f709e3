// A dialogue box for trying out the typewriter and the princesses' looks. No screen opens it.
#pragma once

#include "game/ui/dialogue_popup.h"

class PopupText final : public DialoguePopup {
private:
    void onInit() override;
    void showSkin();
    void viewAllText();

    int skin_ = 1;
    bool written_ = false;
};
