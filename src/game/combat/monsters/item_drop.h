// An item that a monster drops: it hops out, slides to the corner of the field and shows its name there.
#pragma once

#include <functional>

#include "game/combat/monsters/pickups.h"

class C_ITEM;

struct ItemDropStyle {
    int spread = 10;     ///< the first hop is 20 points and less than this many more
    float restY = 182;   ///< where the picture comes to rest, above its name
    bool clinks = true;  ///< coins sound after it
    /// The item's own sound is heard even when the bag has no record free for it, as the coins' is.
    bool heardWithoutRoom = false;
};

/// Calls `generate` and shows what it made, provided that the inventory has a free record.
void dropItem(const DropSite& site, const ItemDropStyle& style, const std::function<C_ITEM*()>& generate);

/// Says over the field that the bag has no record left for what a monster would drop.
void sayBagIsFull();

/// What a one-to-one duel's opponent leaves: one of the items that he wore, if its level's and then its grade's chance
/// let it drop. A full inventory says so, and drops nothing.
void dropOpponentsItem(const DropSite& site);
