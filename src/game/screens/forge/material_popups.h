// The card of the selected material, and the picker in which some of it is sold.
#pragma once

#include "game/ui/count_picker.h"

/// Reports CardResult::SellMaterial after a sale, and CardResult::Closed otherwise.
class PopupGroceryItem final : public Custom_Pop {
public:
    void onBtnClickCallbackFnc(Node* sender, TouchPhase phase);

private:
    void onInit() override;
};

/// Takes the material and notes its worth in the player state; the forge pays that out.
class PopupGrocerySell final : public CountPickerPopup {
public:
    void popCallback_Sell(Custom_Pop* box);

private:
    void onInit() override;
    void accept() override;
};
