// The two popups that set the numbers behind the infinity battle's automatic reset and automatic restart.
#pragma once

#include "game/ui/slider_popup.h"

class StageSettingPopup : public SliderPopup {
public:
    // For openers that want a result; the infinity panel does not.
    /// Saves, and reports the button's tag.
    void onBtnClickCallbackFnc(Node* sender, TouchPhase phase);
    /// Passes a confirmed sale on, and closes a popup that reports anything else.
    void popCallback_Sell(Custom_Pop* popup);

protected:
    struct StageSetting {
        TextId title;
        /// Takes the value.
        TextId line;
        int least;
        int most;
        int value;
    };

    explicit StageSettingPopup(const StageSetting& setting) : setting_(setting) {}
    int chosen() const { return setting_.value; }

private:
    void onInit() override;

    StageSetting setting_;
};

/// Past which stage the run is reset.
class PopupAutoReset final : public StageSettingPopup {
public:
    PopupAutoReset();

private:
    void save() override;
};

/// How many stages the run goes back after a defeat.
class PopupAutoRestart final : public StageSettingPopup {
public:
    PopupAutoRestart();

private:
    void save() override;
};
