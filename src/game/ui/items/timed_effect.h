// The base of the popups that play an effect over their opener, take no input and close themselves.
#pragma once

#include <vector>

#include "game/ui/custom_pop.h"

struct TimedEffect {
    std::string skeleton;
    std::string animation;
    float timeScale = 1;
    /// Of the skeleton, from the screen's centre.
    float y = 0;
    std::vector<std::string> sounds;
    /// The opacity of the black behind it.
    int dim = 200;
    bool sparks = true;
    float seconds = 1.5f;
};

extern const TimedEffect kComposeEffect;
extern const TimedEffect kCraftEffect;
extern const TimedEffect kEnhanceEffect;

class TimedEffectPopup : public Custom_Pop {
protected:
    explicit TimedEffectPopup(const TimedEffect& effect) : effect_(effect) {}

    /// Locks the back key, dims the screen and starts the effect.
    void onInit() override;
    /// When the time is up. Override it to open what follows.
    virtual void setClosePop() { close(); }

private:
    void setCompose();

    const TimedEffect& effect_;
};
