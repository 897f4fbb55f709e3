/*
 * Turns one cast of a hero skill into a list of strikes with positions, attack and delays, all
 * read from a constant table with one row per skill. The rows are positional, so their order must
 * match SkillIndex. planStrikes picks the row, computes one attack value that the strikes of the
 * cast share and asks strikeX where each falls; castSound reads the same row. The index is used as
 * it comes, so callers must pass 0 to 15.
 */
#include "game/combat/rules/cast_table.h"

#include "game/combat/rules/skill_index.h"
#include "game/combat/rules/unit_types.h"

namespace rules {
namespace {

/// Distances are ahead of the caster.
struct Cast {
    const char* sound = nullptr;
    int strikes = 1;
    // Divisor and factor both apply to each strike. Three strikes with divisor 3 carry a third
    // each, while the three of the storm row, which sets neither, carry the full attack each.
    int attackDivisor = 1;
    float attackFactor = 1;
    float reach = 0;
    float reachStep = 0;
    float y = kGroundY;
    float firstDelay = 0;
    float delayStep = 0;
    bool homing = false;                       ///< falls on the target, when there is one
    // Optional because 0 is a real aim, right on the target, whereas unset falls back to the
    // reach.
    std::optional<float> duelPastTarget = {};  ///< a duellist with a target aims this far beyond it
    std::optional<float> duelReach = {};
};

// clang-format off
const Cast kCasts[SkillIndex::Count] = {
    {.sound = "sounds/skill_01.mp3", .strikes = 3, .attackDivisor = 3, .reach = 100, .delayStep = 0.25f},
    {.sound = "sounds/skill_02.mp3", .strikes = 5, .attackDivisor = 5, .reach = 100, .delayStep = 0.2f},
    {.sound = "sounds/skill_03.mp3", .strikes = 3, .attackDivisor = 3, .reach = 140, .reachStep = 30,
     .delayStep = 0.25f, .duelPastTarget = 30},
    {.sound = "sounds/skill_04.mp3", .reach = 100},
    {.reach = -50},
    {.sound = "sounds/skill_13_darkspear.mp3", .strikes = 10, .attackFactor = 0.1f, .reach = 120, .delayStep = 0.1f,
     .duelPastTarget = 0},
    {.sound = "sounds/skill_07_copy.mp3"},
    {.sound = "sounds/skill_08_gigalight.mp3", .strikes = 5, .attackFactor = 0.2f, .reach = 140, .reachStep = 10,
     .delayStep = 0.2f, .duelPastTarget = 30},
    {.sound = "sounds/skill_09_storm.mp3", .strikes = 3, .reach = 100, .delayStep = 0.2f},
    {.sound = "sounds/skill_10_berserk.mp3"},
    {.reach = -50, .duelReach = 0},
    {.sound = "sounds/skill_12_infinity.mp3", .strikes = 15, .attackDivisor = 15, .reach = 130, .delayStep = 0.15f},
    {.sound = "sounds/skill_13_darkspear.mp3", .strikes = 5, .attackDivisor = 5, .reach = 100, .y = 390,
     .delayStep = 0.1f, .homing = true},
    {.sound = "sounds/skill_14_grimreaper.mp3", .strikes = 5, .attackFactor = 0.2f, .reach = 150, .firstDelay = 0.5f,
     .delayStep = 0.1f},
    {.sound = "sounds/skill_15_firewall.mp3", .strikes = 20, .attackFactor = 0.05f, .reach = 100, .delayStep = 0.2f},
    {.sound = "sounds/skill_16_dragon.mp3", .strikes = 5, .attackFactor = 0.2f, .reach = 160, .firstDelay = 1,
     .delayStep = 0.2f},
};
// clang-format on

float strikeX(const Cast& cast, const Caster& caster, float number) {
    if (caster.targetX && cast.homing) return *caster.targetX;
    if (caster.targetX && caster.duellist && cast.duelPastTarget) {
        // The strike number plays no part here, so the strikes stack on one spot: target at 400,
        // facing -1 and 30 past it gives 370.
        return *caster.targetX + caster.facing * *cast.duelPastTarget;
    }
    const float reach = caster.duellist ? cast.duelReach.value_or(cast.reach) : cast.reach;
    // With the caster at 200 facing right, reach 140 and step 30, strikes 0, 1 and 2 fall at 340,
    // 370 and 400.
    return caster.x + caster.facing * (reach + cast.reachStep * number);
}

}  // namespace

std::vector<Strike> planStrikes(int skillIndex, const Caster& caster) {
    const Cast& cast = kCasts[skillIndex];
    const double power = skillIndex == SkillIndex::Heal ? caster.magicAttack : caster.magicAttack * caster.swing;
    const auto attack = static_cast<float>(power * cast.attackFactor / cast.attackDivisor);

    std::vector<Strike> strikes;
    for (int i = 0; i < cast.strikes; ++i) {
        const auto number = static_cast<float>(i);
        // First delay 0.5 and step 0.1 start five strikes at 0.5 to 0.9.
        strikes.push_back({strikeX(cast, caster, number), cast.y, attack, cast.firstDelay + cast.delayStep * number});
    }
    return strikes;
}

const char* castSound(int skillIndex) {
    return kCasts[skillIndex].sound;
}

}  // namespace rules
