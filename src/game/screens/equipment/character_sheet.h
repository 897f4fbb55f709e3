// The top of the equipment panel: the hero's stats, health and mana, and the switch between items and stones.
#pragma once

#include "engine/scene/layer.h"
#include "game/ui/stat_grid.h"

class CharacterSheet final : public Layer {
public:
    /// For a parent of the size `board`. The stats are explained on `screen`.
    CharacterSheet(Node* screen, Size board, std::function<void(bool stones)> onSwitch);

    void refresh();

private:
    void addSwitch();
    void flip();

    std::function<void(bool stones)> onSwitch_;
    StatGrid* stats_;
    VitalsBar* vitals_;
    C_Button* switch_ = nullptr;
    bool showsStones_ = false;
};
