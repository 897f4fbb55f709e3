// The two popups that set the highest level and grade of what is sold without a look at each item.
#pragma once

#include "game/ui/slider_popup.h"

/// Slider moves count only once they are saved.
class SaleLimitsPopup : public SliderPopup {
public:
    void popCallback_Sell(Custom_Pop* box);

protected:
    /// Heights from the board's centre.
    struct Layout {
        float levelLineY;
        float gradeLineY;
        /// How far beneath its line each slider begins.
        float sliderDrop;
    };

    void addLimits(int level, int grade, const Layout& layout);

    int sellLevel = 0;
    int sellGrade = 0;
};

/// The bulk sale, which its opener carries out. Parts can be left out of it; that takes effect at once.
class PopupItemSellAll final : public SaleLimitsPopup {
    void onInit() override;
    void addPartSwitch(int part);
    void save() override;
};

/// The drops that battles sell by themselves.
class PopupItemAutoSell final : public SaleLimitsPopup {
    void onInit() override;
    void save() override;
};
