// One offer of the secret shop: a material for diamonds, to be had once. The index is its place in the list.
#pragma once

#include "game/ui/row.h"

class C_SecretShop_Slot final : public Row {
private:
    void build() override;
    void addOffer();
    void setBtn();
    void updateTime();
    void askToBuy();

    /// The row of the table "secret_shop" that is shown. A redraw may have put another in its place since.
    int offer_ = 0;
    PriceButton* button_ = nullptr;
};
