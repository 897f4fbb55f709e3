#pragma once

#include "game/combat/rules/hit_profile.h"
#include "game/combat/units/fighter.h"

/// A fighter that can be hurt. Its `HitProfile` says how; this class plays the hit out: the loss, the sounds, the
/// numbers, and then the death or the reaction.
class Combatant : public Fighter {
public:
    explicit Combatant(const HitProfile& profile) : hitProfile_(profile) {}

    /// Starts reading the spark of a blow, which the first blow of every battle shows.
    static void readAheadHitSpark();

    void setHit(double damage, C_UNIT* attacker, int) override;
    void setSkillHit(double damage, int skillIndex, float stunTime, int) override;
    void setTouchHit(double damage) override;

protected:
    enum class HitSource { Blow, Skill, Projectile };

    /// Hears of every hit that lands, before any death: the place to count damage totals and quests.
    virtual void onHit(const rules::Hit&, HitSource) {}
    /// The spark that a landed hit shows, `scale` times its usual size.
    void makeHitEffect(float scale = 1);

private:
    bool ignoresHits() const { return hitProfile_.gated && !mayEnter(HIT); }
    rules::Defender asDefender() const;
    void suffer(const rules::Hit& hit, HitSource source);
    void playHitSounds(const rules::Hit& hit, const HitSound& plain, const HitSound& kill) const;
    const char* voiceOf(const HitSound& sound) const;
    bool dieIfEmptied();
    void reactToBlow();
    void reactToSkill(int skillIndex, float stunTime);
    void knockBack(int skillIndex, float stunTime);
    void flash();
    void showHitEffect();

    HitProfile hitProfile_;
};
