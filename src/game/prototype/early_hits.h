// The three rules by which a blow from another unit costs an early unit its hp. They are kept apart from one another
// and from the live game's, because each unit was written with its own.
#pragma once

class C_UNIT;
class Chance;

namespace early {

/// Hp after a blow, and what the damage number shows.
struct Blow {
    /// What the hp bar shows: the knights' bar sees only their first loss.
    double barHp;
    double hp;
    double shown;
    bool critical;
};

/// One roll of a thousand against the attacker's critical chance; never without an attacker.
bool rollsCritical(const C_UNIT* attacker, Chance& chance);

/// The knights and the early hero: their defence softens a first loss, and the blow then lands again in full, three
/// times over when it is critical.
Blow knightBlow(double hp, float defence, double damage, bool critical);
/// The stage monster: one loss, three times the damage when critical, which the number shows.
Blow monsterBlow(double hp, double damage, bool critical);
/// The princess: the damage, plainly.
Blow princessBlow(double hp, double damage);

}  // namespace early
