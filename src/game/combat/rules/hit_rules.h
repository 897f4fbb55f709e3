#pragma once

#include <optional>

class Chance;

/// How a blow, a skill or a projectile becomes a loss of hit points. Every kind of unit runs the same steps; a
/// `HitRules` record holds the constants in which they differ. All stats are in percent points.
namespace rules {

/// The least that defence may leave of a hit.
struct Minimum {
    float share = 0;          ///< of the incoming amount; 0 for no such floor
    double whenNegative = 1;  ///< without a share: what a negative result becomes
};

/// What an instant kill takes from a boss; any other unit loses everything.
struct InstantKill {
    enum class Takes { Never, OfSetUpHp, OfCurrentHp };
    Takes takes = Takes::Never;
    float share = 1;
};

/// What becomes of damage beyond the hit points that are left.
enum class Overkill {
    Whole,            ///< taken and reported in full
    ReportUpToMaxHp,  ///< taken in full, reported as the maximum hit points at most
    CapAtHpLeft,      ///< only what was left is taken and reported
};

struct BlowRules {
    std::optional<int> hitFloor = {};  ///< least hit chance, per mille
    bool wholeAccuracy = false;        ///< accuracy and dodge lose their fractions before they are compared
    InstantKill kill = {};
    bool penetration = true;
    Minimum minimum = {};
    bool elementBonus = false;
    Overkill overkill = Overkill::Whole;
};

struct SkillRules {
    InstantKill kill = {};     ///< only the dark spear and the grim reaper roll for it
    bool penetration = false;  ///< the magic penetration of the defender's own target counts
    Minimum minimum = {};
    Overkill overkill = Overkill::Whole;
};

struct ProjectileRules {
    bool defence = false;  ///< less the penetration of the defender's own target
    Overkill overkill = Overkill::Whole;
};

struct HitRules {
    BlowRules blow = {};
    SkillRules skill = {};
    ProjectileRules projectile = {};
};

struct Attacker {
    float accuracy = 0;
    float instantKill = 0;
    float penetration = 0;
    float critical = 0;
    float criticalDamage = 0;
};

struct Defender {
    double hp = 0;
    double maxHp = 0;
    double setUpHp = 0;
    bool boss = false;
    float dodge = 0;
    float defence = 0;
    float magicDefence = 0;
    float instantKillResistance = 0;
    float criticalResistance = 0;
    float criticalDamageResistance = 0;
    /// Skills and projectiles do not say who sent them; the unit that the defender fights stands in.
    float targetPenetration = 0;
    float targetMagicPenetration = 0;
    /// The player's element attack against the defender's element.
    double elementAttack = 0;
};

struct Hit {
    enum class Kind { Miss, Normal, Critical, InstantKill };
    Kind kind = Kind::Miss;
    double amount = 0;                        ///< the number to show and to record
    std::optional<double> elementBonus = {};  ///< a second number, taken on top of `amount`
    double hpLeft = 0;                        ///< below 0 after an uncapped overkill
};

/// Draws for the hit, the instant kill and the critical, in this order; a roll that cannot apply draws nothing.
Hit resolveBlow(double incoming, const std::optional<Attacker>& attacker, const Defender& defender,
                const BlowRules& rules, Chance& chance);
Hit resolveSkill(double incoming, int skillIndex, const Defender& defender, const SkillRules& rules, Chance& chance);
Hit resolveProjectile(double incoming, const Defender& defender, const ProjectileRules& rules);

/// The raw damage of one blow: `low` plus a whole number below the distance to `high`.
double rollAttack(double low, double high, Chance& chance);

/// `part` of `whole` for a gauge; 0 when there is no whole.
float percentOf(double part, double whole);

}  // namespace rules
