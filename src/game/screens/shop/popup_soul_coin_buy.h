// Sells soul coins for diamonds.
#pragma once

#include "game/ui/count_picker.h"

class PopupSoulCoinBuy final : public CountPickerPopup {
public:
    static constexpr int kBought = 800;

private:
    void onInit() override;
    void accept() override;
};
