// The duels: against other players' heroes, the 1:1 duel, which costs one of the player's tickets, and the endless
// ladder, whose entries the server spends and which may go on to the next opponent by itself; and the mirror, against
// a copy of the player's own hero and pets. The arena starts each through the server client, whose go-ahead pushes
// the duel over the hub.
#pragma once

#include "game/battle/duel_frame.h"

class PVP_SCENE final : public DuelFrame {
public:
    PVP_SCENE();
    static Scene* scene() { return ui::sceneOf<PVP_SCENE>(); }
};

class PVP_INFINITY_SCENE final : public DuelFrame {
public:
    PVP_INFINITY_SCENE();
    static Scene* scene() { return ui::sceneOf<PVP_INFINITY_SCENE>(); }

private:
    void setTopUI() override;
    bool goesOn() const override;
    void nextOpponent(Hub& hub) override;
};

class MIRROR_SCENE final : public DuelFrame {
public:
    MIRROR_SCENE();
    static Scene* scene() { return ui::sceneOf<MIRROR_SCENE>(); }
    /// The potions of that kind that the copy carries at least, whatever the player carries.
    static int leastPotions(int kind);
};
