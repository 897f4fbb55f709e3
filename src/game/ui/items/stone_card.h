// The card of a stone. See gear_card.h.
#pragma once

#include "game/ui/items/gear_card.h"

/// Closes `child`, which is shown over `popup`. If it asked for the stone's sale, `popup` reports that.
void relayStoneSale(Custom_Pop* child, Custom_Pop* popup);

class StoneCard final : public GearCard {
public:
    explicit StoneCard(int uniqueNumber) : GearCard(uniqueNumber, {.lockX = 35, .statNameScale = 0.8f}) {}

    static StoneCard* show(Custom_Pop* popup, const C_STONE* stone, const CardLook& look = {});

    /// Looked up anew at every call; null once it has been sold.
    C_STONE* stone() const;
    /// After a re-roll. It also asks the equipment screen to refresh when the card closes.
    void refreshStoneInfo();

private:
    Gear* gear() const override;
    std::string name() const override;
    void fillCell(C_Inventory_Slot& cell, bool equipEffect) const override;
    StatLine statLine(Column column, int stat) const override;
    std::optional<double> wornValue(Column column, std::size_t slot) const override;
    void saveLock() override;
};
