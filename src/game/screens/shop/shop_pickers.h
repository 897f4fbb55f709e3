// The popups in which the player picks how many VIP potions or soul coins to get.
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

    void popCallback_Sell(Custom_Pop* box);

private:
    void onInit() override;
    void accept() override;
};

/// Soul coins for diamonds.
class PopupSoulCoinBuy final : public CountPickerPopup {
public:
    static constexpr int kBought = 800;

    void popCallback_Sell(Custom_Pop* box);

private:
    void onInit() override;
    void accept() override;
};
