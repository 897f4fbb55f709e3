// The box openings of the draws. Each makes its results for the gacha type that the player state's grant has set.
#pragma once

#include "game/ui/items/box_opening.h"

/// Weapons, armour or accessories.
class PopupGachaAni final : public BoxOpening {
    BoxLook setGacha() override;
};

class PopupFreeGachaAni final : public BoxOpening {
    BoxLook setGacha() override;
};

/// Equipment of any part.
class PopupRandomGachaAni final : public BoxOpening {
    BoxLook setGacha() override;
};

/// Equipment of high levels, every fifth item of the top grade.
class PopupGroupGachaAni final : public BoxOpening {
    BoxLook setGacha() override;
};

class PopupStoneGachaAni final : public BoxOpening {
    BoxLook setGacha() override;
};

/// Materials, and now and then a stone.
class PopupGroceryGachaAni final : public BoxOpening {
    BoxLook setGacha() override;
};

void registerDraws();
