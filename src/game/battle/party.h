// One side of a battle: a hero and his pets, built from a sheet, with the potions that they carry, and how they come
// onto the field. The player's side comes in from the left; a rival's from the right, as enemies.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/layer.h"
#include "game/battle/potion_bag.h"
#include "game/combat/rules/unit_types.h"
#include "game/combat/units/hero_sheet.h"
#include "game/core/engine_names.h"

class C_UNIT;

/// Where a side enters and where it stands. Distances along the field count from the side's own edge (the left one
/// for the player, the right one for a rival) toward the other; a negative start lies off the screen. The defaults are
/// those of the player in the battles against monsters.
struct Formation {
    /// Made as enemies, from the right edge.
    bool rival = false;
    int heroType = UnitType::Hero;
    int petType = UnitType::Pet;
    float startX = -70;
    /// From the middle of the screen, toward the side's own edge when negative.
    float homeX = -65;
    float bodyWidth = 120;
    float runSpeed = 1.5f;

    // The pets: each stands a step further from the edge and higher than the one before.
    float petStartX = -100;
    float petHomeX = -95;
    /// How far each pet's place lies beyond the last one's, across and up.
    float petHomeStep = 30;
    float petRunSpeed = 1.5f;
    float petRange = 200;
};

class Party {
public:
    Party() : m_bag({}, {}) {}

    /// Makes the sheet's hero in its costume and its pets, who run in from their edge carrying `bag`.
    void enter(Layer* field, const Formation& formation, const HeroSheet& sheet, const PotionBag& bag);
    /// A side of one unit made elsewhere, such as a raid's boss, without pets or potions.
    void lead(C_UNIT* leader) { m_pHero = leader; }
    void fall();
    /// Only the pets, who may not fall by themselves: they stay as long as their hero.
    void dismissPets();
    /// For the end of the battle, when the units have left the registry.
    void disband();

    /// Drinks one of each kind that is called for, from the health potion on or, with `sparesHp`, from the mana
    /// potion; `drunk` hears each kind.
    void autoPotion(bool sparesHp, const std::function<void(int kind)>& drunk = {});

    /// Null before `enter` and after `disband`.
    C_UNIT* hero() const { return m_pHero; }
    const std::vector<C_UNIT*>& pets() const { return m_pPet; }
    PotionBag& bag() { return m_bag; }
    const PotionBag& bag() const { return m_bag; }

    /// The height at which the pet of a slot starts.
    static float petHeight(int slot);

private:
    C_UNIT* m_pHero = nullptr;
    std::vector<C_UNIT*> m_pPet;
    PotionBag m_bag;
};
