/*
 * Derives a pet's cost, attack and bonus from its table row and level, and sums the bonuses of the
 * pets chosen for battle. A level that rises is also reported to the story quests.
 */
#include "game/player/families/pets.h"

#include "game/core/numbers.h"
#include "game/core/tables.h"
#include "game/player/families/quests.h"
#include "game/player/table_columns.h"

namespace family {
namespace {

constexpr int kGroupCount = 5;
// Pets 0 to 15 make up the first pet and three rounds of the five groups.
constexpr int kLastGroupedPet = 15;

/// After the first pet, which adds HP, the groups take turns.
int groupOf(int pet) {
    // Pet 1 is Hp again, pet 5 is Accuracy and pet 6 starts over.
    return pet == 0 ? PetGroup::Hp : (pet - 1) % kGroupCount;
}

double cell(int pet, PetColumn column) {
    // Pets count from 0, their table rows from 1.
    return cellReal(Table::Pet, pet + 1, column);
}

}  // namespace

const SaveKeyRun<bool>& Pets::fightsKeys() {
    static const SaveKeyRun<bool> keys("pet_select_btn_%02d", NAMEINFO::kPetCount);
    return keys;
}

void Pets::upgradePetLv(int pet, int levels) {
    if (raiseLevel(levels_[pet], levels)) quests_.followLevelInStory(StoryQuest::PetLevel, getPetLv(pet));
}

int Pets::getPetType(int pet) {
    return cellInt(Table::Pet, pet + 1, PetColumn::Kind);
}

double Pets::getPetUpgradeCost(int pet) const {
    // At level 3, a cost of 100 with growth 1.5 becomes 100 * 1.5^2 = 225.
    return cell(pet, PetColumn::Cost) * growth(cell(pet, PetColumn::CostGrowth), getPetLv(pet));
}

double Pets::getPvpPetAttackValue(int pet, int level) {
    const double attack = cell(pet, PetColumn::Attack);
    // Attack 10 with growth 1.1 at level 2 gives 20 + 11 = 31.
    return attack * level + attack * growth(cell(pet, PetColumn::AttackGrowth), level);
}

double Pets::getPetAddStatValue(int pet) const {
    return cell(pet, PetColumn::Bonus) + cell(pet, PetColumn::BonusStep) * getPetLv(pet);
}

double Pets::getPetSelectAddStatValue(int group) const {
    double sum = 0;
    for (int pet = 0; pet <= kLastGroupedPet; ++pet) {
        if (groupOf(pet) == group && getPetSelectBtn(pet)) sum += getPetAddStatValue(pet);
    }
    return sum;
}

}  // namespace family
