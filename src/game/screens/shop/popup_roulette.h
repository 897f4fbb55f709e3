// The wheel of fortune. From the start of a spin until its prize has been shown, the popup cannot be closed.
#pragma once

#include "game/ui/builders.h"
#include "game/ui/custom_pop.h"
#include "game/ui/effects.h"

class VideoButton;

class PopupRoulette final : public Custom_Pop {
public:
    void draw() override;
    void closePopup() override;

private:
    void onInit() override;
    void addButtons();
    void setClosable(bool closable);

    // The steps of a spin
    void setRouletteReady();
    void setRouletteStart();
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
};
