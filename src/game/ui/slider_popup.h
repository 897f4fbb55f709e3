// The base of the small popups that set whole numbers with sliders. Saving leaves them open.
#pragma once

#include "engine/widgets/slider.h"
#include "game/ui/frames.h"

class SliderPopup : public Custom_Pop {
protected:
    struct Setting {
        int least = 0;
        int most = 0;
        /// Heights of the line and of the slider's top edge, from the board's centre.
        float lineY = 20;
        float sliderY = 10;
        /// Words the line above the slider for a value; it may also colour it.
        std::function<void(Label& line, int value)> describe;
        /// Whether minus and plus buttons flank the slider.
        bool stepButtons = false;
    };

    // Call these from onInit, the first one first.
    void addFrame(const ui::Text& title) { board_ = ui::addSmallFrame(this, {.title = title}); }
    /// Keeps `value`, a member of the popup, equal to what the player sets.
    Slider* addSlider(int& value, const Setting& setting);
    /// Calls save() and says `saved`.
    void addSaveButton(const ui::Text& caption, TextId saved, float x = -30);
    void addCloseButton(const ui::Text& caption, float x = 30);

    virtual void save() = 0;

    Sprite* board_ = nullptr;
};
