#pragma once

#include <optional>
#include <vector>

/// What casting each hero skill consists of: its sound, and where, when and how hard its strikes fall.
namespace rules {

struct Caster {
    float x = 0;
    float facing = 1;                   ///< 1 to the right, -1 to the left
    std::optional<float> targetX = {};  ///< of the unit that the caster fights
    double magicAttack = 0;
    float swing = 1;  ///< the swing gauge, which scales everything but the heal
    /// Duellists move about, so they aim more skills at their target and less at a fixed distance.
    bool duellist = false;
};

struct Strike {
    float x = 0;
    float y = 0;
    float attack = 0;
    float delay = 0;
};

/// The effects of one cast of skill 0..15, in the order in which they are created.
std::vector<Strike> planStrikes(int skillIndex, const Caster& caster);

/// Null for the two stun skills, which sound at their impact.
const char* castSound(int skillIndex);

}  // namespace rules
