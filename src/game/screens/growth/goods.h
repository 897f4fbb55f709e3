// The pets and costumes that are bought once, with diamonds.
#pragma once

#include "engine/scene/node.h"
#include "game/core/engine_names.h"
#include "game/core/text.h"

struct Goods {
    int (*price)(int index);
    bool (*isOwned)(int index);
    /// Raises it a level and then marks it owned, which writes both to the save file.
    void (*grant)(int index);
    /// The picture of the button that buys it.
    const char* button;
    TextId title;
    TextId question;
    TextId bought;
};

extern const Goods kPetsForSale;
extern const Goods kCostumesForSale;

/// Asks the player and, on a yes, makes the purchase. Too few diamonds are told on `layer`.
void offer(const Goods& goods, int index, Node* layer);
