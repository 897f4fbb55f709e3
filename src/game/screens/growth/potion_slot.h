// A potion's row: its level, and how many the hero carries.
#pragma once

#include "game/screens/growth/upgrade_row.h"

// Hands the base row its terms: row 0 shows button_00.png with texts 7 and 13 of pop_potion as
// name and description, and, since no price is stated, its levels cost gold.
class C_Potion_Slot final : public UpgradeRow {
public:
    C_Potion_Slot()
        : UpgradeRow({.catalogue = {"button_%02d.png", 0, {"pop_potion", 7}, {"pop_potion", 13}},
                      .quest = DailyQuest::PotionUpgrade}) {}

    void setStringPotionEa();

private:
    int level() const override;
    double cost() const override;
    void raise() override;
    std::string valueLine() const override;
    void addControls() override;

    bool autoAddPotion();
    bool autoMinPotion();
    bool carry(int more);

    Label* count_ = nullptr;
};
