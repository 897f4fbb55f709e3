// Before and after the selected item is enhanced to a goal. The item's card makes the run itself.
#pragma once

#include "game/ui/slider_popup.h"

/// Stores the goal in the player state and reports CardResult::EnhanceToGoal.
class PopupAutoUpgrade final : public SliderPopup {
public:
    void popCallback_Sell(Custom_Pop* box);

private:
    void onInit() override;
    void save() override;

    int goal_ = 0;
};

/// The figures of the last run.
class PopupAutoUpgradeResult final : public Custom_Pop {
    void onInit() override;
};
