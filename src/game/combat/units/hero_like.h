#pragma once

#include "game/combat/units/combatant.h"
#include "game/combat/units/hero_sheet.h"

/// What heroes, rivals and clones have in common: a costume with its animations, stats from a hero sheet,
/// regeneration, and a quick rhythm of blows.
class HeroLike : public Combatant {
public:
    explicit HeroLike(const HitProfile& profile);

    bool update1(float dt) override;
    bool changeAni(State state) override;
    /// Does nothing: a clone's black and the red of the defence buff must outlast a hit.
    void setOriginalColor() override {}

protected:
    /// Starts at full health.
    void takeStats(const HeroSheet::Stats& stats);
    void wearCostume(const HeroSheet::Costume& costume);
    void armAttack() override;

    /// Draws one of the attack or casting animations where there are several.
    virtual Pose poseFor(State state) const;
    virtual const char* skillVoice() const { return "sounds/skill.mp3"; }
    void showState(State state);
    virtual void updateFlags(State state);
};

// One of the attacks, and one of the casts, that every costume has.
const char* drawHeroAttack();
const char* drawHeroCast();
