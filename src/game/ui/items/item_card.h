// The card of an item: an owned one, a package's preview or an opponent's. See gear_card.h.
#pragma once

#include "game/ui/items/gear_card.h"

class ItemCard final : public GearCard {
public:
    explicit ItemCard(int uniqueNumber) : GearCard(uniqueNumber, {.lockX = 32}) {}

    static ItemCard* show(Custom_Pop* popup, const C_ITEM* item, const CardLook& look = {});

    /// Looked up anew at every call; null once it has been sold.
    C_ITEM* item() const;
    /// After an enhancement: the cell's level and the values.
    void refreshItemInfo();

private:
    Gear* gear() const override;
    std::string name() const override;
    void fillCell(C_Inventory_Slot& cell, bool equipEffect) const override;
    StatLine statLine(Column column, int stat) const override;
    std::optional<double> wornValue(Column column, std::size_t slot) const override;
    void saveLock() override;
};
