// The duel opponent alone, with the start of a duel and the search for another, on a board of its own. Nothing opens
// it: the opponent's reply opens the competition, whose first tab shows the same. Its start acts as the finger comes
// down, and a refill that is due when it opens gives the tickets back at once.
#pragma once

#include "game/ui/custom_pop.h"

class DuelStart;

class PopupPvpSearch final : public Custom_Pop {
public:
    void closePopup() override;
    void setEquipment() override;
    /// Offers the sheet's tutorial once.
    void setTutorial1();

    DuelStart* duelStart() const { return start_; }

private:
    void onInit() override;

    Sprite* board_ = nullptr;
    Sprite* equipmentBoard_ = nullptr;
    DuelStart* start_ = nullptr;
};
