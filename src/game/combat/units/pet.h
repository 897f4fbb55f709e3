#pragma once

#include "game/combat/units/fighter.h"

/// A companion that lobs a projectile of its element at whatever comes within its range. Nothing can hit it.
class Pet : public Fighter {
public:
    /// Starts reading the figure of the pet of that number, from 0, for a battle to come.
    static void readAhead(int number);

    bool isPet() const override { return true; }
    bool changeAni(State state) override;

protected:
    /// Whose levels give the pet its attack. A rival's pet is told its level by the factory, and the stones' bonus
    /// by its owner's sheet; the player's pets have the player's.
    enum class Owner { Player, Rival };

    explicit Pet(Owner owner);

private:
    void setUp(const UnitSetup& setup) override;
    double attackBonus(const UnitSetup& setup) const;
    void takeStats(double attackBonus);
    bool reaches(const C_UNIT& target) const override;
    void armAttack() override;
    void strike(C_UNIT& target) override;
    void onDie() override;
    void onDead() override;

    Owner owner_;
};

class C_PET_01 final : public Pet {
public:
    C_PET_01() : Pet(Owner::Player) {}
};

/// One of the player's own pets on the other side of the mirror battle.
class C_MIRROR_PET final : public Pet {
public:
    C_MIRROR_PET() : Pet(Owner::Player) {}
};

class C_PVP_PET final : public Pet {
public:
    C_PVP_PET() : Pet(Owner::Rival) {}
};

class C_PVP_INFINITY_PET final : public Pet {
public:
    C_PVP_INFINITY_PET() : Pet(Owner::Rival) {}
};
