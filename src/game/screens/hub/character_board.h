// The floating board in the middle of the hub, with the hero in the worn costume and the pets chosen for battle.
#pragma once

#include "engine/scene/layer.h"
#include "game/ui/effects.h"

class CharacterBoard : public Layer {
public:
    CharacterBoard();

    // Each builds its figures afresh from the player state.
    void setSpineChar();
    void setSpinePet();

private:
    /// The hero shows off a blow and says a word.
    void setSpineCharAni();
    void setSpineCharAniDefault();

    /// Bobs within this layer, which the hub slides in and out.
    Layer* raft_;
    Skeleton* hero_ = nullptr;
    std::vector<Skeleton*> pets_;
};
