// The panel of the endless run: where it stands, how it is to be fought, and the way into it.
// It reports kStartInfinity or kResetInfinity; all else that it changes goes straight into the player state.
#pragma once

#include "game/screens/infinity/popup_reset.h"
#include "game/ui/builders.h"

class PopupInfinity final : public ResetRelay {
public:
    /// Follows the upgrades bought above the panel.
    void draw() override;

private:
    struct Switch;

    void onInit() override;
    void addMap();
    void addRecords();
    void addDifficulty();
    void addSwitch(const Switch& setting);
    void addButtons();

    void stepDifficulty(int step);
    void openAutoResetSettings();
    void askForReset();

    Sprite* board_ = nullptr;
    Label* resetPays_ = nullptr;
    Label* difficulty_ = nullptr;
};

/// The hardest difficulty that a hero of this level may choose.
int topInfinityDifficulty(int heroLevel);
