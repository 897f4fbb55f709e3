// The cards that present the selected item or stone as just made. They report nothing.
#pragma once

#include "game/ui/custom_pop.h"

class EnhanceSequence;

class PopupComposeResult final : public Custom_Pop {
public:
    void popCallback_Sell(Custom_Pop* box);

private:
    void onInit() override;
};

class PopupCraftItemResult final : public Custom_Pop {
public:
    /// No button of the card starts it.
    EnhanceSequence* enhancement() const { return enhancement_; }
    void onBtnClickCallbackFnc(Node* sender, TouchPhase phase);

private:
    void onInit() override;

    EnhanceSequence* enhancement_ = nullptr;
};

class PopupCraftStoneResult final : public Custom_Pop {
public:
    void popCallback_Ok(Custom_Pop* child);

private:
    void onInit() override;
};
