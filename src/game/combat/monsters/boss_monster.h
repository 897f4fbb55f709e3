#pragma once

#include "game/combat/monsters/monster.h"
#include "game/core/text.h"

/// What the special skills of the tree and dark bosses add.
struct SpecialSkillRise {
    float defence = 30;
    float critical = 30;
    float criticalDamage = 50;
    /// The magic defence gains as much as the defence, counted from the raised defence instead of from itself.
    bool magicDefenceFollowsDefence = true;
};

/// A monster with a boss's brain. It rests a second between actions, sometimes rains its element's skill on the hero
/// with a taunt, and at half health casts its special skill, once. Its minions die with it.
class BossMonster : public Monster {
public:
    bool update1(float dt) override;
    bool updateIdleState(float dt) override;

    using Monster::setSkillAttack;
    void setSkillAttack(Layer* layer, int kind, float) override;
    /// `skill` is an element: fire heals, tree hardens, water enrages, dark sharpens, light summons.
    void setSpecialSkill(int skill);

protected:
    explicit BossMonster(const HitProfile& profile, const AttackTiming& timing = {}, const SpecialSkillRise& rise = {});

    /// Whether the figure is built like a costume: it faces right, and has several attacks and casts.
    virtual bool looksLikeHero() const { return false; }
    /// Wears the skeleton that the boss's row names.
    void dress() override;
    Pose poseFor(State state) const override;
    void finishAttack() override { setIdle(); }
    void onDie() override;

    /// What the boss does once it has rested.
    void decide();
    virtual void taunt() const;
    void say(TextId words) const;

private:
    void applySpecialSkill(int element);
    void summonMinions() const;

    SpecialSkillRise rise_;
    float m_fDecisionTime;
    bool m_bSpecialSkillUsed = false;
};
