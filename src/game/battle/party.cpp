/*
 * Turns a formation and a hero sheet into units on the field and keeps plain pointers to them for
 * the rest of the battle. Both sides share one set of distances: two small helpers mirror them for
 * a rival, and a third picks the factory that makes him an enemy. Falling and dismissing only tell
 * the units to die and leave the pointers in place; disbanding is what forgets them. Potions are
 * drunk from the side's own copy of the bag.
 */
#include "game/battle/party.h"

#include "game/combat/units/unit_manager.h"

namespace {

/// The pets of a side hover beside its hero, drawn from the lowest slot up.
constexpr float kLowestPetHeight = 330;
/// The third drops below the line, so that the usual three form a triangle.
constexpr float kThirdPetDrop = 50;

}  // namespace

void Party::enter(Layer* field, const Formation& formation, const HeroSheet& sheet, const PotionBag& bag) {
    m_bag = bag;
    const float width = field->getContentSize().width;
    const float middle = width / 2;
    // Both along the field from the side's own edge.
    const auto fromEdge = [&](float x) { return formation.rival ? width - x : x; };
    // On a field 800 wide, the default home of -65 puts the player's hero at 335 and a rival's at
    // 465; the start of -70 becomes -70 and 870.
    const auto fromMiddle = [&](float x) { return formation.rival ? middle - x : middle + x; };
    const auto create = [&](const UnitSetup& setup) {
        return formation.rival ? units().createMon(setup) : units().createHero(setup);
    };

    // The hero comes first because each pet is given him as its owner.
    m_pHero = create({.layer = field,
                      .from = {fromEdge(formation.startX), kGroundY},
                      .home = {fromMiddle(formation.homeX), kGroundY},
                      // A rival wears what its sheet says; a stored costume below 0 is the first.
                      .num = formation.rival ? 0 : std::max(sheet.costume.type, 0),
                      .unitType = formation.heroType,
                      .body = {0, 0, formation.bodyWidth, 100},
                      .runSpeed = formation.runSpeed,
                      .sheet = &sheet});
    for (int slot = 0; slot < std::ssize(sheet.pets); ++slot) {
        const auto rank = static_cast<float>(slot);
        const float startHeight = petHeight(slot);
        // Takes the 30 per slot of the starting height back out and puts the formation's own step
        // in. With a step of 30 a pet keeps its height; with 40 the second one rises from 360 to
        // 370.
        const float homeHeight = startHeight - 30 * rank + formation.petHomeStep * rank;
        const HeroSheet::Pet& pet = sheet.pets[slot];
        m_pPet.push_back(create({.layer = field,
                                 .from = {fromEdge(formation.petStartX + 30 * rank), startHeight},
                                 .home = {fromMiddle(formation.petHomeX + formation.petHomeStep * rank), homeHeight},
                                 .num = pet.type,
                                 // The player's pets know their own level.
                                 .level = formation.rival ? pet.level : 0,
                                 .unitType = formation.petType,
                                 .option = 1,
                                 .body = {0, 0, 60, 50},
                                 .runSpeed = formation.petRunSpeed,
                                 .flag = true,
                                 .range = formation.petRange,
                                 .sheet = &sheet,
                                 .owner = m_pHero}));
    }
}

void Party::fall() {
    if (m_pHero) m_pHero->setDie();
    dismissPets();
}

void Party::dismissPets() {
    for (C_UNIT* pet : m_pPet) {
        if (pet) pet->setDie();
    }
}

// Destroys nothing and leaves the bag as it is. Pets are appended on entering, so this has to come
// before the same side enters again.
void Party::disband() {
    m_pHero = nullptr;
    m_pPet.clear();
}

void Party::autoPotion(bool sparesHp, const std::function<void(int kind)>& drunk) {
    if (!m_pHero) return;
    for (int kind = sparesHp ? NAMEINFO::kPotionMp : NAMEINFO::kPotionHp; kind < NAMEINFO::kPotionCount; ++kind) {
        // The need is checked before the stock, and an empty kind fails in the drinking, so the
        // listener hears only of potions really drunk.
        if (!m_bag.isCalledFor(kind, *m_pHero) || !m_bag.drink(kind, *m_pHero)) continue;
        if (drunk) drunk(kind);
    }
}

float Party::petHeight(int slot) {
    // Slots 0, 1 and 2 start at 330, 360 and 340.
    const auto rank = static_cast<float>(slot);
    return kLowestPetHeight + 30 * rank - (slot == 2 ? kThirdPetDrop : 0);
}
