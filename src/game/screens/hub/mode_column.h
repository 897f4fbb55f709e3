// The lower half of the hub: the ways into battle, the gauges and the stats. The six panels open on this layer.
#pragma once

#include "game/ui/hub.h"
#include "game/ui/stat_grid.h"

/// The hero level from which the player duels and can be duelled.
inline constexpr int kPvpLevel = 25;

class ModeColumn : public Layer {
public:
    explicit ModeColumn(Hub* hub);

    /// Reads the stats and the infinity stage again.
    void refresh();

private:
    void addModeButtons();
    void addStartButton();

    void openBosses();
    void findOpponent();
    void openInfinity();

    Hub* hub_;
    StatGrid* stats_;
    VitalsBar* vitals_;
    Label* stage_ = nullptr;
};

/// Whether the hero can carry the packed potions into battle. If not, the player is told on `hub`.
bool checkPotionWeight(Node* hub);
