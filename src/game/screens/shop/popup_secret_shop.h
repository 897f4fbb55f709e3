// The pedlar's six offers of materials, which diamonds or a video redraw before the day is out.
#pragma once

#include "game/ui/custom_pop.h"
#include "game/ui/row_list.h"

class PopupSecretShop final : public Custom_Pop {
private:
    void onInit() override;
    void addList(Sprite* board);
    void showOffers();
    void updateSlot();
    void setTextBox();
    void askToRedraw();
    void redrawForDiamonds();

    RowList* list_ = nullptr;
    C_Button* redraw_ = nullptr;
};
