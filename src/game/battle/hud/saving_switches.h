// The two switches for long idle runs: one veils the screen against burn-in, the other leaves out decorative effects.
#pragma once

#include "game/ui/builders.h"
#include "game/ui/custom_pop.h"

class SavingSwitches : public Layer {
public:
    SavingSwitches();

    /// Veils `layer`, and tells the player how to lift the veil.
    void openBurnInSaver(Node* layer);
    /// The option stays on, so the next battle is veiled again.
    void closeBurnInSaver();

private:
    Sprite* addSwitch(const std::string& picture, float x, bool on, std::function<void()> flip);
    void flipBurnIn();
    void flipBattery();

    Sprite* m_pBurnInOff;
    Sprite* m_pBatteryOff;
    Weak<Custom_Pop> m_pBurnInPopup;
};
