// The hero's stats, health and mana as they are in the fight, with the button of the automatic mode between the gauges.
#pragma once

#include "engine/scene/layer.h"
#include "game/battle/hud/auto_button.h"
#include "game/battle/party.h"

class StatGrid;
class VitalsBar;

class HeroPanel : public Layer {
public:
    /// `openingAccuracy` is the accuracy's format until the first `setStat`.
    HeroPanel(Node* screen, const Party& party, const char* openingAccuracy, std::function<void()> onAutoModeChange);

    /// Rewrites the stats from the hero, so that buffs show.
    void setStat();
    void showHint() { m_pAutoBtn->showHint(this); }

    void draw() override;

private:
    const Party& m_party;
    StatGrid* m_pStatPanel = nullptr;
    VitalsBar* m_pVitals = nullptr;
    AutoButton* m_pAutoBtn = nullptr;
};
