#pragma once

#include <array>
#include <optional>

#include "game/combat/rules/skill_index.h"

/// How far each skill shoves a unit that survives it, and what the unit does next.
namespace rules {

struct KnockBack {
    enum class Move {
        None,
        Guarded,   ///< by `distance`, unless the table's guard holds the unit in place
        Free,      ///< by `distance`
        Slide,     ///< by `distance`, keeping the unit's height
        ToCentre,  ///< to `distance` right of the middle of the window
    };
    enum class Then { Idle, ResumeRun, Stun };

    Move move = Move::None;
    float distance = 0;
    float seconds = 0.2f;
    Then then = Then::Idle;
    std::optional<float> stunSeconds = {};  ///< without it, a stun lasts as long as the skill says
};

struct KnockBackTable {
    enum class Edge { Left, Right };

    /// A guarded move happens only while the unit is more than `margin` inside this edge of the window.
    Edge guardedEdge = Edge::Left;
    float margin = 0;
    std::array<KnockBack, SkillIndex::Count> bySkill = {};

    /// No move for an index that is not a skill's.
    KnockBack of(int skillIndex) const;
    /// Where a unit at `x` ends up.
    float destinationX(const KnockBack& knockBack, float x, float windowWidth) const;
};

/// The distances in which the tables of hero-like units differ. Rightward is positive.
struct HeroPushes {
    float slash = 0;
    float meteor = 0;
    float lightning = 0;
    float gigaLightning = 0;
    float storm = 0;
    float iceRain = 0;
    float reaperAndDragon = 0;
    float stunSlide = 0;
};

/// The table of a hero, rival, clone or raid boss: every push ends in idle, and both stuns last three seconds.
KnockBackTable heroKnockBacks(KnockBackTable::Edge guardedEdge, float margin, const HeroPushes& pushes);

}  // namespace rules
