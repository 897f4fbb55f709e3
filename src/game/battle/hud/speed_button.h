// The button that steps through the battle speeds and shows the current one.
#pragma once

#include "game/battle/hud/hint_mark.h"
#include "game/ui/builders.h"

class SpeedButton : public C_Button {
public:
    /// `onChange` follows every change of the player's game speed. Messages appear on `screen`.
    SpeedButton(Node* screen, std::function<void()> onChange);

    /// Moves between the two top speeds as the VIP boost starts or ends.
    void followVipBoost();
    void showHint() { m_speedMark.pointAt(this, getParent()); }

private:
    void step();
    void setSpeed(float speed);
    void showSpeed();

    Node* m_pScreen;
    std::function<void()> m_onChange;
    Label* m_pSpeedLabel = nullptr;
    HintMark m_speedMark;
};
