// Asks the player for one to five stars. It closes only once a rating is confirmed.
#pragma once

#include "game/ui/builders.h"
#include "game/ui/custom_pop.h"

class PopupReview final : public Custom_Pop {
public:
    /// The hero level at which the hub asks for a review, once.
    static constexpr int kAskedAtLevel = 25;

private:
    void onInit() override;
    void pick(int stars);
    void confirm();

    int rating_ = 0;
    Sprite* stars_ = nullptr;
    C_Button* confirm_ = nullptr;
};
