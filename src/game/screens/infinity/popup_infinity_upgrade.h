// Sells the permanent upgrades of the endless stages for diamonds.
#pragma once

#include "game/ui/custom_pop.h"
#include "game/ui/row.h"

class PopupInfinityUpgrade final : public Custom_Pop {
    void onInit() override;
};

/// One upgrade; its index is an InfinityUpgrade::Kind.
class C_Infinity_Slot final : public Row {
    void build() override;
    void showLevel();
    /// Celebrates a purchase, also one made just before the game was closed.
    void updateTime();
    void offer();

    PriceButton* button_ = nullptr;
};
