// A dialogue box for trying out the typewriter and the princesses' looks. No screen opens it.
#pragma once

#include "game/ui/dialogue_popup.h"

class PopupText final : public DialoguePopup {
public:
    /// Also writes back the restart's step-back as it was when the box opened.
    void onBtnClickCallbackFnc(Node* sender, TouchPhase phase);
    /// The result handler for a confirmation of a sale: passes a yes on to the opener, and closes it on a no.
    void popCallback_Sell(Custom_Pop* confirmation);

private:
    void onInit() override;
    void showSkin();
    void viewAllText();

    int stepBack_ = 0;
    int skin_ = 1;
    bool written_ = false;
};
