#pragma once

#include "game/combat/skills/effect_style.h"

namespace engine {
class Armature;
class Layer;
class Sprite;
}  // namespace engine
class SkillPool;

/// One strike of a skill, played out from its `EffectStyle`: a carrier flies to its landing point, the skill takes
/// effect there once, and after a while the effect has its pool delete it. Actions do all the timing.
class SkillEffect : public Node {
public:
    explicit SkillEffect(const EffectStyle& style) : style_(style) {}

    /// Only stores the attack.
    void setSkill(float atk) { m_dAtk = atk; }
    /// Stores the attack and, in most skills, strikes again with it at once.
    void setSkill(float atk, Sprite*);
    /// The impact.
    virtual void collison();
    virtual void setDelete();

    /// Holds the carrier and the first animation.
    void pause();
    void resume();
    /// Freezes and hides the carrier: the effect neither strikes nor ends.
    void stop();
    void removeFromBattle();

    void setPool(SkillPool& pool) { pool_ = &pool; }
    void setBgLayer(Layer* layer) { m_pBgLayer = layer; }
    bool isDie() const { return m_bDie; }
    float getAtk() const { return static_cast<float>(m_dAtk); }
    float getCoolTime() const { return style_.coolTime; }
    Sprite* getSprite() const { return m_pSprite; }
    Skeleton* getSkeleton() const { return m_pSkeleton; }
    Skeleton* getSkeleton1() const { return m_pSkeleton1; }
    Armature* getArmature() const { return nullptr; }

protected:
    /// Sends the carrier on its way. `facing` is 1 for an effect that comes from the left, else -1.
    void launch(Vec2 aim, float delay, float facing);
    /// What the skill does at the impact.
    virtual void takeEffect() = 0;
    virtual bool strikesOnDemand() const { return true; }
    virtual float lingerSeconds() const { return style_.impact.linger; }
    float stunSeconds() const { return style_.stun; }

    bool m_bDie = false;
    double m_dAtk = 0;
    int m_nLevel = 0;
    Layer* m_pBgLayer = nullptr;
    Weak<Sprite> m_pSprite;
    Weak<Skeleton> m_pSkeleton;
    Weak<Skeleton> m_pSkeleton1;

private:
    void makeCarrier();
    Vec2 landingPoint(Vec2 aim) const;
    Vec2 launchPoint(Vec2 landing) const;
    Action approach(Vec2 landing, float delay);
    Skeleton* showClip(const ImpactClip& impact) const;
    void retireCarrier();
    void playImpact();

    const EffectStyle& style_;
    SkillPool* pool_ = nullptr;
    float facing_ = 1;
};
