// The wheel of fortune. A spin is spent, its sector chosen and its prize paid in one write as it begins: the wheel,
// the counters and the box only show it afterwards. From the start of a spin until its prize has been shown, the popup
// cannot be closed.
#pragma once

#include "game/screens/shop/roulette_prizes.h"
#include "game/ui/builders.h"
#include "game/ui/custom_pop.h"
#include "game/ui/effects.h"

class VideoButton;

class PopupRoulette final : public Custom_Pop {
public:
    void draw() override;
    void closePopup() override;
    void onExit() override;

private:
    void onInit() override;
    void addButtons();
    void setClosable(bool closable);

    // The steps of a spin
    void setRouletteReady();
    /// Spends the spin and pays the prize of the sector that it rolls, so that a close at any moment after the tap
    /// loses neither.
    void spendSpin();
    void setRouletteStart();
    /// The wheel is at rest on the sector: its prize, paid already, shows.
    void setReward(int sector);
    void setJackpotParticle();

    Sprite* background_ = nullptr;
    Skeleton* wheel_ = nullptr;
    Label* spins_ = nullptr;
    C_Button* cross_ = nullptr;
    C_Button* start_ = nullptr;
    C_Button* stop_ = nullptr;
    VideoButton* video_ = nullptr;
    bool spinning_ = false;
    /// The sector of the latest spin, already paid.
    int sector_ = 0;
    /// What the counters have yet to show of it.
    roulette::HeldPrize unshown_;
};
