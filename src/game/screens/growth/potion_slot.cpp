/*
 * Raises a potion's level and sets how many of it the hero carries, by two steppers that call
 * autoAddPotion and autoMinPotion. Each checks its limit first, the weight or a count of 0, and
 * only then goes through carry, which changes the player data and the ribbon together.
 */
#include "game/screens/growth/potion_slot.h"

#include "game/player/data_manager.h"

namespace {

constexpr TextId kEffects{"pop_potion", 19};
constexpr TextId kTooHeavy{"pop_potion", 26};
constexpr TextId kNoneLeft{"pop_potion", 27};

}  // namespace

int C_Potion_Slot::level() const {
    return player().getPotionLv(index());
}

double C_Potion_Slot::cost() const {
    return player().getPotionUpgradeCost(index());
}

void C_Potion_Slot::raise() {
    player().upgradePotionLv(index(), 1);
}

std::string C_Potion_Slot::valueLine() const {
    return text(kEffects + index(), player().getPotionEffectValue(index()));
}

void C_Potion_Slot::addControls() {
    player().setSoulStoneSprite(button_->icon());
    count_ = addRibbon("");
    setStringPotionEa();
    addSteppers([this] { return autoAddPotion(); }, [this] { return autoMinPotion(); }, 0.01f);
}

void C_Potion_Slot::setStringPotionEa() {
    count_->setString(std::to_string(player().getPotionEa(index())));
}

bool C_Potion_Slot::autoAddPotion() {
    return player().isWeightOk_PotionEa(index()) ? carry(1) : refuseStep(kTooHeavy);
}

bool C_Potion_Slot::autoMinPotion() {
    return player().getPotionEa(index()) > 0 ? carry(-1) : refuseStep(kNoneLeft);
}

bool C_Potion_Slot::carry(int more) {
    // Takes a change, not a total: -1 on a count of 3 leaves 2, and the check in autoMinPotion
    // keeps it from going below 0.
    player().setPotionEa(index(), more);
    setStringPotionEa();
    return true;
}
