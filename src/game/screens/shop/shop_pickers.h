// The popups in which the player picks how many VIP potions to buy, or soul coins to make.
#pragma once

#include "game/ui/count_picker.h"

class PopupVipPotionBuy final : public CountPickerPopup {
public:
    static constexpr int kBought = 402;

private:
    void onInit() override;
    void accept() override;
};

/// Each coin costs both gold and soul stones.
class PopupSoulCoinExchange final : public CountPickerPopup {
public:
    static constexpr int kExchanged = 700;

private:
    void onInit() override;
    void accept() override;
};
