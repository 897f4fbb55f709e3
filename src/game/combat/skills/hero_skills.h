// The effects of the sixteen hero skills.
#pragma once

#include <vector>

#include "game/combat/skills/skill_effect.h"
#include "game/combat/skills/skill_manager.h"

class C_UNIT;

namespace hero_styles {
extern const EffectStyle kSlash, kMeteor, kLightning, kHeal, kStunBlade, kFlurry, kDrop, kGigaLightning, kStorm,
    kStunHammer, kIceRain, kDarkSpear, kGrimReaper, kFireWall, kDragon;
}  // namespace hero_styles

/// An effect cast by a hero or a rival. As it stands it is a strike on the other side.
class C_SKILL : public SkillEffect {
public:
    using SkillEffect::setSkill;
    using SkillEffect::SkillEffect;

    void setSkill(Layer* layer, int skillIndex, double atk, Vec2 position, float delay, int side, int level);
    void setCaster(const SkillCaster& caster);

protected:
    /// Works out `m_dAtk`, which holds the caster's attack so far, and sets the effect going.
    virtual void start(Vec2 position, float delay);
    void takeEffect() override;

    bool isPlayers() const;
    float facing() const { return isPlayers() ? 1.f : -1.f; }
    /// The skill's strength at the caster's level: a percentage, or the seconds that it lasts.
    double effectValue() const;
    /// The caster while it stands, if the skills that act on their caster reach it.
    std::vector<C_UNIT*> ownHeroes() const;
    C_UNIT* caster() const { return caster_; }
    const SkillCaster& casterTraits() const { return casterTraits_; }

    int m_nSkillIndex = 0;
    int m_nSide = 0;

private:
    Weak<C_UNIT> caster_;
    /// Without its unit, which may fall while the effect flies.
    SkillCaster casterTraits_;
};

class C_SKILL_01 final : public C_SKILL {
public:
    C_SKILL_01() : C_SKILL(hero_styles::kSlash) {}
    bool strikesOnDemand() const override { return false; }
};

class C_SKILL_02 final : public C_SKILL {
public:
    C_SKILL_02() : C_SKILL(hero_styles::kMeteor) {}
};

class C_SKILL_03 final : public C_SKILL {
public:
    C_SKILL_03() : C_SKILL(hero_styles::kLightning) {}
};

class C_SKILL_05 final : public C_SKILL {
public:
    C_SKILL_05() : C_SKILL(hero_styles::kStunBlade) {}
};

class C_SKILL_06 final : public C_SKILL {
public:
    C_SKILL_06() : C_SKILL(hero_styles::kFlurry) {}
    bool strikesOnDemand() const override { return false; }
};

class C_SKILL_08 final : public C_SKILL {
public:
    C_SKILL_08() : C_SKILL(hero_styles::kGigaLightning) {}
    bool strikesOnDemand() const override { return false; }
};

class C_SKILL_09 final : public C_SKILL {
public:
    C_SKILL_09() : C_SKILL(hero_styles::kStorm) {}
};

class C_SKILL_11 final : public C_SKILL {
public:
    C_SKILL_11() : C_SKILL(hero_styles::kStunHammer) {}
};

class C_SKILL_12 final : public C_SKILL {
public:
    C_SKILL_12() : C_SKILL(hero_styles::kIceRain) {}
};

class C_SKILL_13 final : public C_SKILL {
public:
    C_SKILL_13() : C_SKILL(hero_styles::kDarkSpear) {}
};

class C_SKILL_14 final : public C_SKILL {
public:
    C_SKILL_14() : C_SKILL(hero_styles::kGrimReaper) {}
};

class C_SKILL_16 final : public C_SKILL {
public:
    C_SKILL_16() : C_SKILL(hero_styles::kDragon) {}
};

/// The heal, which works at once and has no carrier.
class C_SKILL_04 final : public C_SKILL {
public:
    C_SKILL_04() : C_SKILL(hero_styles::kHeal) {}
    void collison() override { takeEffect(); }

private:
    void start(Vec2 position, float delay) override;
    void takeEffect() override;
};

/// The copy: a clone of the caster for a while. Its side is the copy mode.
class C_SKILL_07 final : public C_SKILL {
public:
    C_SKILL_07() : C_SKILL(hero_styles::kDrop) {}
    void setDelete() override;

private:
    void start(Vec2 position, float delay) override;
    void takeEffect() override;
    float lingerSeconds() const override { return static_cast<float>(effectValue()); }

    Weak<C_UNIT> clone_;
};

/// Berserk: raises the caster's defence for a while.
class C_SKILL_10 final : public C_SKILL {
public:
    C_SKILL_10() : C_SKILL(hero_styles::kDrop) {}
    void setDelete() override;

private:
    void start(Vec2 position, float delay) override;
    void takeEffect() override;
    float lingerSeconds() const override { return static_cast<float>(effectValue()); }
};

/// The fire wall, whose flames rise before the caster wherever the strike lands.
class C_SKILL_15 final : public C_SKILL {
public:
    C_SKILL_15() : C_SKILL(hero_styles::kFireWall) {}

private:
    void takeEffect() override;
};
