/*
 * Pure arithmetic for blows: rollsCritical decides whether one is critical, and the three rules
 * turn hp and damage into a Blow without touching a unit.
 */
#include "game/prototype/early_hits.h"

#include "game/combat/units/unit.h"
#include "game/core/chance.h"

namespace early {
namespace {

constexpr int kCriticalRolls = 1000;
constexpr double kCriticalFactor = 3;

}  // namespace

// Without an attacker no roll is drawn. A chance of 0.25 makes rolls below 250 critical.
bool rollsCritical(const C_UNIT* attacker, Chance& chance) {
    return attacker && chance.below(kCriticalRolls) < attacker->getCrt() * kCriticalRolls;
}

// Hp 200, defence 0.5 and a critical 20 give a bar at 190, a shown 60 and hp 130. Nothing is
// clamped at 0.
Blow knightBlow(double hp, float defence, double damage, bool critical) {
    const double softened = hp - (1 - defence) * damage;
    const double again = critical ? kCriticalFactor * damage : damage;
    return {softened, softened - again, again, critical};
}

Blow monsterBlow(double hp, double damage, bool critical) {
    const double loss = critical ? kCriticalFactor * damage : damage;
    return {hp - loss, hp - loss, loss, critical};
}

Blow princessBlow(double hp, double damage) {
    return {hp - damage, hp - damage, damage, false};
}

}  // namespace early
