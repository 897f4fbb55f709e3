/*
 * Supplies a pet's level, cost and texts to the shared upgrade row and adds a tap on the picture
 * that takes the pet along or leaves it at home. The player data holds the choice, and the ribbon
 * shows it.
 */
#include "game/screens/growth/pet_slot.h"

#include "game/core/tables.h"
#include "game/player/data_manager.h"
#include "game/player/table_columns.h"
#include "game/screens/growth/picks.h"

namespace {

constexpr TextId kLeftAtHome{"main", 106};
constexpr TextId kThreeAreTaken{"main", 116};
constexpr int kNoPet = -1;

}  // namespace

int C_Pet_Slot::level() const {
    return player().getPetLv(index());
}

double C_Pet_Slot::cost() const {
    return player().getPetUpgradeCost(index());
}

void C_Pet_Slot::raise() {
    player().upgradePetLv(index(), 1);
    sparkle();
}

std::string C_Pet_Slot::valueLine() const {
    return formatText("ATK : %.0f", player().getPetAttackValue(index()));
}

std::string C_Pet_Slot::descriptionLine() const {
    // Two numbers fill the text: the bonus now and its step from the Pet table, where pet 0 has
    // row 1.
    return text(terms_.catalogue.descriptions + index(), player().getPetAddStatValue(index()),
                cellReal(Table::Pet, index() + 1, PetColumn::BonusStep));
}

void C_Pet_Slot::addControls() {
    onPictureTap([this] { toggle(); });
    mark_ = addRibbon(kInUse)->getParent();
    mark_->setVisible(player().getPetSelectBtn(index()));
}

void C_Pet_Slot::toggle() {
    // With three pets taken, tapping a fourth gives NoRoom and leaves the choice as it was, while
    // tapping one of the three gives LeftOut and frees its place.
    const Pick pick = pickForBattle(index(), kListed, [](int pet) { return player().getPetSelectBtn(pet); });
    if (pick == Pick::NoRoom) {
        ui::toast(layer(), kThreeAreTaken);
    } else {
        const bool taken = pick == Pick::Taken;
        player().setPetSelectBtn(index(), taken);
        player().setPetSelectedNum(taken ? index() : kNoPet);
        player().setPetChanged(true);
        mark_->setVisible(taken);
        ui::toast(layer(), taken ? kTakenAlong : kLeftAtHome);
    }
    refreshHeroStats();
}
