// The cards that present the selected item or stone as just made. They report nothing.
#pragma once

#include "game/ui/custom_pop.h"

class EnhanceSequence;

class PopupComposeResult final : public Custom_Pop {
    void onInit() override;
};

class PopupCraftItemResult final : public Custom_Pop {
public:
    /// No button of the card starts it.
    EnhanceSequence* enhancement() const { return enhancement_; }

private:
    void onInit() override;

    EnhanceSequence* enhancement_ = nullptr;
};

class PopupCraftStoneResult final : public Custom_Pop {
    void onInit() override;
};
