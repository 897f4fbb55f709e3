/*
 * Builds the parts of a popup whose sliders write straight into its whole-number members. The
 * slider's listener is the one place here that changes the value and rewords its line; the step
 * buttons just move the slider.
 */
#include "game/ui/slider_popup.h"

#include "game/ui/message.h"

// `value` is captured by reference in the listener and the buttons, so it must outlive them; a
// local variable would not do.
Slider* SliderPopup::addSlider(int& value, const Setting& setting) {
    // Above the slider, so that the knob never hides its words where the two come close.
    auto* line =
        ui::label("", FontSize::Large).color(ui::kBeige).outlined().z(1).at(ui::centre(0, setting.lineY)).addTo(board_);
    setting.describe(*line, value);

    auto* slider = Slider::create("main_top_exp_bg.png", "main_top_exp.png", "popup_slide.png");
    slider->setProgressColor({166, 166, 166});
    slider->setRange(static_cast<float>(setting.least), static_cast<float>(setting.most));
    // Set before the listener exists, so the first value is not written back.
    slider->setValue(static_cast<float>(value));
    slider->setValueListener([&value, line, describe = setting.describe](Slider& moved) {
        // The cast cuts off the fraction: 3.9 is stored as 3.
        value = static_cast<int>(moved.getValue());
        describe(*line, value);
    });
    ui::place(slider).anchor(ui::kTop).at(ui::centre(0, setting.sliderY)).addTo(board_);

    if (setting.stepButtons) {
        const auto stepBy = [&value, slider](int step) {
            // Reads `value` at the tap, not when the button is made: at 5, plus asks the slider
            // for 6.
            return [&value, slider, step] { slider->setValue(static_cast<float>(value + step)); };
        };
        const float y = setting.sliderY - 10;
        ui::button("potion_minus.png").scale(0.75f).at(ui::centre(-85, y)).onTap(stepBy(-1)).addTo(board_);
        ui::button("potion_plus.png").scale(0.75f).at(ui::centre(85, y)).onTap(stepBy(1)).addTo(board_);
    }
    return slider;
}

void SliderPopup::addSaveButton(const ui::Text& caption, TextId saved, float x) {
    const auto saveAndSay = [this, saved] {
        save();
        ui::toast(this, saved);
    };
    ui::button(ui::kAmberButton).caption(caption).at(ui::bottom(x, 26)).onTap(saveAndSay).addTo(board_);
}

void SliderPopup::addCloseButton(const ui::Text& caption, float x) {
    ui::button(ui::kRedButton).grey().caption(caption).at(ui::bottom(x, 26)).onTap([this] { close(); }).addTo(board_);
}
