// Sells enhance rolls for diamonds, by the hundred.
#pragma once

#include "game/ui/count_picker.h"

class PopupEnhanceRollBuy final : public CountPickerPopup {
public:
    static constexpr int kBought = 600;

    void popCallback_Sell(Custom_Pop* box);

private:
    void onInit() override;
    void accept() override;
};
