// The player's side of a battle: the hero and the pets, and how they come onto the field.
#pragma once

#include <vector>

#include "engine/scene/layer.h"
#include "game/combat/rules/unit_types.h"
#include "game/core/engine_names.h"

class C_UNIT;

/// The defaults are those of the battles against monsters.
struct Formation {
    int heroType = UnitType::Hero;
    float startX = -70;
    /// From the middle of the screen.
    float homeX = -65;
    float bodyWidth = 120;
    float runSpeed = 1.5f;
    float petRange = 200;
};

class Party {
public:
    /// Makes the worn costume's hero and the selected pets, who run in from the left.
    void enter(Layer* field, const Formation& formation);
    void fall();
    /// For the end of the battle, when the units have left the registry.
    void disband();

    /// Null before `enter` and after `disband`.
    C_UNIT* hero() const { return m_pHero; }
    const std::vector<C_UNIT*>& pets() const { return m_pPet; }

    /// The height at which the pet of a slot hovers.
    static float petHeight(int slot);

private:
    C_UNIT* m_pHero = nullptr;
    std::vector<C_UNIT*> m_pPet;
};
