/*
 * Works out what a blow, a skill or a projectile costs its defender. The three resolve functions
 * share one path: an incoming amount is reduced by defence, raised to a minimum by atLeast and
 * handed to land, which takes it off a copy of the hit points and fills in the Hit. Instant kills
 * skip defence and minimum and go straight to land. The defender is not modified, so the caller
 * has to store hpLeft itself. The Chance object is the one thing that changes, and the order of
 * draws decides the results.
 */
#include "game/combat/rules/hit_rules.h"

#include <algorithm>
#include <cmath>

#include "game/combat/rules/skill_index.h"
#include "game/core/chance.h"

namespace rules {
namespace {

// Single precision on purpose: the numbers that players compare are rounded from these products.
constexpr float kPercent = 0.01f;
constexpr float kPerMillePerPoint = 10;
constexpr int kPerMille = 1000;

constexpr int kDarkSpearKillPercent = 2;
constexpr int kGrimReaperKillPercent = 4;

/// Kept as a float, since another player's stats may lie beyond any integer.
float hitChance(const std::optional<Attacker>& attacker, const Defender& defender, const BlowRules& rules) {
    if (!attacker) return 0;
    const float lead = rules.wholeAccuracy ? std::trunc(attacker->accuracy) - std::trunc(defender.dodge)
                                           : attacker->accuracy - defender.dodge;
    // Accuracy 95.75 against dodge 10.5 gives 852 per mille; with wholeAccuracy it is 95 - 10,
    // hence 850.
    const float perMille = std::trunc(lead * kPerMillePerPoint);
    return rules.hitFloor ? std::max(perMille, static_cast<float>(*rules.hitFloor)) : perMille;
}

float drawPerMille(Chance& chance) {
    return static_cast<float>(chance.below(kPerMille));
}

bool rollAgainst(float stat, float resistance, Chance& chance) {
    // A stat of 12.5 against a resistance of 2.5 gives a threshold of 100 out of 1000.
    return drawPerMille(chance) < (stat - resistance) * kPerMillePerPoint;
}

bool rollSkillKill(int skillIndex, Chance& chance) {
    // Other skills return without drawing, so they leave the random sequence untouched.
    if (skillIndex == SkillIndex::DarkSpear) return chance.below(100) < kDarkSpearKillPercent;
    if (skillIndex == SkillIndex::GrimReaper) return chance.below(100) < kGrimReaperKillPercent;
    return false;
}

double killAmount(const Defender& defender, const InstantKill& kill) {
    if (!defender.boss) return defender.hp;
    return (kill.takes == InstantKill::Takes::OfSetUpHp ? defender.setUpHp : defender.hp) * kill.share;
}

double afterDefence(double incoming, float defence, float penetration) {
    // Penetration beyond the defence counts as no defence, not as a bonus. Defence above 100 makes
    // the result negative, which atLeast must then catch.
    const double effective = std::max(defence - penetration, 0.0f);
    return (1 - effective * kPercent) * incoming;
}

/// Unlike physical defence this may go below 0, and the hit then exceeds the incoming amount.
double afterMagicDefence(double incoming, float defence, float penetration) {
    // Defence 10 against penetration 30 removes -0.2, so 100 becomes 120.
    const float removed = (defence - penetration) * kPercent;
    return (1 - removed) * incoming;
}

double atLeast(const Minimum& minimum, double damage, double incoming) {
    // A share replaces whenNegative altogether: with share 0.1, an incoming 100 that defence
    // turned into -20 yields 10. Without a share, exactly 0 stays 0.
    if (minimum.share > 0) return std::max(damage, incoming * minimum.share);
    return damage < 0 ? minimum.whenNegative : damage;
}

/// Resistance can cancel a critical blow, but never turn it into a heal.
float criticalFactor(const Attacker& attacker, const Defender& defender) {
    const float extra = (attacker.criticalDamage - defender.criticalDamageResistance) * kPercent;
    return std::max(1 + extra, 0.0f);
}

/// Takes `damage` off `hp` and returns the amount to report.
double take(double& hp, double damage, double maxHp, Overkill overkill) {
    // Capping before the subtraction keeps the loss and the reported amount equal.
    if (overkill == Overkill::CapAtHpLeft) damage = std::min(damage, hp);
    hp -= damage;
    return overkill == Overkill::ReportUpToMaxHp ? std::min(damage, maxHp) : damage;
}

Hit land(Hit::Kind kind, double damage, const Defender& defender, Overkill overkill) {
    Hit hit{.kind = kind, .hpLeft = defender.hp};
    hit.amount = take(hit.hpLeft, damage, defender.maxHp, overkill);
    return hit;
}

void addElementBonus(Hit& hit, const Defender& defender, Overkill overkill) {
    if (defender.elementAttack <= 0) return;
    // Nothing is left to take, so the bonus stays empty instead of becoming a second number of 0.
    if (overkill == Overkill::CapAtHpLeft && hit.hpLeft <= 0) return;
    // Based on the reported amount, after any cap: 20 percent of a reported 100 takes 20 more.
    hit.elementBonus = take(hit.hpLeft, defender.elementAttack * kPercent * hit.amount, defender.maxHp, overkill);
}

}  // namespace

Hit resolveBlow(double incoming, const std::optional<Attacker>& attacker, const Defender& defender,
                const BlowRules& rules, Chance& chance) {
    // A miss must fill in hpLeft, whose default of 0 would read as a dead unit.
    if (drawPerMille(chance) > hitChance(attacker, defender, rules)) return {.hpLeft = defender.hp};

    // The cheap conditions come first so that a kill that cannot apply consumes no draw.
    if (attacker && rules.kill.takes != InstantKill::Takes::Never &&
        rollAgainst(attacker->instantKill, defender.instantKillResistance, chance)) {
        return land(Hit::Kind::InstantKill, killAmount(defender, rules.kill), defender, rules.overkill);
    }

    const float penetration = attacker && rules.penetration ? attacker->penetration : 0;
    double damage = atLeast(rules.minimum, afterDefence(incoming, defender.defence, penetration), incoming);
    const bool critical = attacker && rollAgainst(attacker->critical, defender.criticalResistance, chance);
    // Applied after the minimum, so a floor of 50 with factor 1.5 costs 75.
    if (critical) damage *= criticalFactor(*attacker, defender);

    Hit hit = land(critical ? Hit::Kind::Critical : Hit::Kind::Normal, damage, defender, rules.overkill);
    if (rules.elementBonus) addElementBonus(hit, defender, rules.overkill);
    return hit;
}

Hit resolveSkill(double incoming, int skillIndex, const Defender& defender, const SkillRules& rules, Chance& chance) {
    if (rules.kill.takes != InstantKill::Takes::Never && rollSkillKill(skillIndex, chance)) {
        return land(Hit::Kind::InstantKill, killAmount(defender, rules.kill), defender, rules.overkill);
    }
    const float penetration = rules.penetration ? defender.targetMagicPenetration : 0;
    const double damage = afterMagicDefence(incoming, defender.magicDefence, penetration);
    return land(Hit::Kind::Normal, atLeast(rules.minimum, damage, incoming), defender, rules.overkill);
}

Hit resolveProjectile(double incoming, const Defender& defender, const ProjectileRules& rules) {
    const double damage =
        rules.defence ? afterDefence(incoming, defender.defence, defender.targetPenetration) : incoming;
    return land(Hit::Kind::Normal, atLeast(Minimum{}, damage, incoming), defender, rules.overkill);
}

double rollAttack(double low, double high, Chance& chance) {
    // From 100 to 110.5 the span is 10, so the result stays below 110. A span under 1 returns
    // `low` without a draw.
    const double span = std::trunc(high - low);
    // The remainder is taken in floating point because late spans exceed every integer type.
    return span >= 1 ? low + std::fmod(chance.next(), span) : low;
}

float percentOf(double part, double whole) {
    return whole > 0 ? static_cast<float>(part * 100 / whole) : 0;
}

}  // namespace rules
