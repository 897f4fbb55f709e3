// The base of the rows that show the way to a goal, with a button that lights up when its reward can be claimed.
#pragma once

#include "game/ui/row.h"

class GoalRow : public Row {
protected:
    /// The button's caption while the goal is open, once it is reached, and after the claim.
    struct Captions {
        TextId open;
        TextId reached;
        TextId claimed;
    };

    void addClaimButton(std::function<void()> onTap, float captionLift = 0);
    /// At the left. Returns the bar across its foot.
    Sprite* addPicture(const std::string& picture, float scale = 1);
    /// Along the foot, with `value_` on it.
    void addGauge();

    void setBarPercent(long long percent);
    void showButton(const Captions& captions, bool reached, bool claimed);

    C_Button* button_ = nullptr;

private:
    ProgressTimer* gauge_ = nullptr;
};
