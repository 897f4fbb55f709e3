// The card of an item: an owned one, a package's preview or an opponent's. See gear_card.h.
#pragma once

#include "game/ui/items/gear_card.h"

/// Where the enhancement of an item is shown.
class EnhanceDisplay {
public:
    virtual C_ITEM* item() const = 0;
    /// Floats the banner of a success or a failure.
    virtual void showOutcome(const std::string& banner) = 0;
    virtual void refreshItemInfo() = 0;

protected:
    ~EnhanceDisplay() = default;
};

/// In points or in percent, by the kind of stat.
const char* itemStatFormat(int stat);

/// Lets `popup` report the tag of a button that was tapped, unless the selected item is locked; then it says so.
void reportUnlessLocked(Custom_Pop* popup, Node* button, TouchPhase phase);

class ItemCard final : public GearCard, public EnhanceDisplay {
public:
    explicit ItemCard(int uniqueNumber) : GearCard(uniqueNumber, {.lockX = 32}) {}

    static ItemCard* show(Custom_Pop* popup, const C_ITEM* item, const CardLook& look = {});

    /// Looked up anew at every call; null once it has been sold.
    C_ITEM* item() const override;
    void showOutcome(const std::string& banner) override { floatBanner(banner); }
    /// After an enhancement: the cell's level and the values.
    void refreshItemInfo() override;

private:
    Gear* gear() const override;
    std::string name() const override;
    void fillCell(C_Inventory_Slot& cell, bool equipEffect) const override;
    StatLine statLine(Column column, int stat) const override;
    std::optional<double> wornValue(Column column, std::size_t slot) const override;
    void saveLock() override;
};
