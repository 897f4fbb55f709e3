// Asks the player for one to five stars. It closes only once a rating is confirmed.
#pragma once

#include "game/ui/builders.h"
#include "game/ui/custom_pop.h"

class PopupReview final : public Custom_Pop {
private:
    void onInit() override;
    void pick(int stars);
    void confirm();

    int rating_ = 0;
    Sprite* stars_ = nullptr;
    C_Button* confirm_ = nullptr;
};
