// The player's hero in the prototype stage: the stage hero, whose casts are as strong as the timing bar says, and who
// reaches the monsters that hover above the road.
#pragma once

#include "game/combat/units/hero.h"

namespace early {

class TimedCastHero final : public PlayerHero {
public:
    TimedCastHero() : PlayerHero(hit_profiles::stageHero(), {}) {}

    /// `factor` scales every strike of this cast; a heal stays as it is.
    void setSkillAttack(Layer* layer, int skillIndex, float factor, int level) override;
    using PlayerHero::setSkillAttack;

private:
    void setUp(const UnitSetup&) override;
    float swing() const override { return castFactor_; }
    /// The stage's upper row hovers over the road: the hero strikes whatever stands above him, not only what touches
    /// him.
    bool reaches(const C_UNIT& target) const override;

    float castFactor_ = 1;
};

}  // namespace early
