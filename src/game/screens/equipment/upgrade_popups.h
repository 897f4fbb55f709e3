// Asking for the enhancement of the selected item, and the hammering that follows.
#pragma once

#include "game/ui/items/timed_effect.h"

/// Shows the cost of a try, and reports a request for one or for an automatic run. No screen offers it at present.
class PopupItemUpgrade final : public Custom_Pop {
public:
    void popCallback_Sell(Custom_Pop* box);
    void popCallback_Enhance(Custom_Pop* box);

private:
    void onInit() override;
    void request(int result);
};

/// Looks the same whatever the outcome. During an automatic run it has the button that stops the run.
class PopupItemUpgradeAni final : public TimedEffectPopup {
public:
    PopupItemUpgradeAni() : TimedEffectPopup(kEnhanceEffect) {}

private:
    void onInit() override;
    void addRunControls();
};
