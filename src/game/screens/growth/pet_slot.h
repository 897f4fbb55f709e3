// A pet's row: buying it, raising it, and taking it into battle.
#pragma once

#include "game/screens/growth/goods.h"
#include "game/screens/growth/upgrade_row.h"

class C_Pet_Slot final : public UpgradeRow {
public:
    static constexpr int kListed = 16;

    C_Pet_Slot()
        : UpgradeRow({.catalogue = {"pet_%03d.png", 1, {"pop_pet", 1}, {"pop_pet", 22}},
                      .valueColor = kWhite,
                      .tooPoorLook = {},
                      .quest = DailyQuest::PetUpgrade,
                      .goods = &kPetsForSale}) {}

private:
    int level() const override;
    double cost() const override;
    void raise() override;
    std::string valueLine() const override;
    std::string descriptionLine() const override;
    void addControls() override;
    /// The attack and the bonus follow with the first level-up.
    void showPurchase() override { showLevel(); }

    void toggle();

    Node* mark_ = nullptr;
};
