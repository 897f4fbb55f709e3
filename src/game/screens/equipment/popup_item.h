// The forge's card of the selected item. It enhances the item itself; composing and selling are reported to the forge.
#pragma once

#include "game/core/popup_list.h"
#include "game/ui/custom_pop.h"

class C_Button;
class EnhanceSequence;
class ItemCard;

class PopupItem final : public Custom_Pop {
public:
    /// Acts on what a popup shown over this one reported.
    void popCallback_Ok(int result);

private:
    void onInit() override;
    void addButtons();
    void allowButtons(bool allowed);
    void chooseGoal();
    void ask(E_POPUPLIST popup);

    ItemCard* card_ = nullptr;
    EnhanceSequence* enhancing_ = nullptr;
    C_Button* composeButton_ = nullptr;
    C_Button* enhanceButton_ = nullptr;
    C_Button* sellButton_ = nullptr;
    bool composable_ = false;
    bool worn_ = false;
};
