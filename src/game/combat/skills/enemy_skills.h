// The effects with which bosses and raid bosses strike the player's side.
#pragma once

#include "game/combat/rules/skill_index.h"
#include "game/combat/skills/skill_effect.h"

namespace monster_styles {
// The namespace keeps these apart from `hero_styles`, which has a `kLightning` and a `kIceRain` of
// its own.
extern const EffectStyle kPoisonRain, kIceRain, kFireRain, kLightning, kBloodRain;
}

namespace raid_styles {
extern const EffectStyle kComet, kBloodShards, kIceShards, kThunder, kCleave;
}

// Takes its attack ready made, where the heroes' `C_SKILL` first scales it by the skill's value
// and a bonus. The classes below differ in nothing but the style and `hitsAs`.
class EnemySkill : public SkillEffect {
public:
    /// The victim picks its knock-back by a hero skill's index: `hitsAs`, or else the number of the kind.
    explicit EnemySkill(const EffectStyle& style, std::optional<int> hitsAs = {})
        : SkillEffect(style), hitsAs_(hitsAs) {}

    using SkillEffect::setSkill;
    // Joins the inherited overloads, which the using declaration keeps from being hidden.
    // `position` is the point aimed at, before the style's offsets and scatter.
    void setSkill(Layer* layer, int kind, double atk, Vec2 position, float delay, int level);

private:
    // Runs from `SkillEffect::collison`, while the carrier is still where it landed.
    void takeEffect() override;

    std::optional<int> hitsAs_;
    // Goes unread when `hitsAs_` is set.
    int m_nKind = 0;
};

using C_MON_SKILL = EnemySkill;
using C_RAID_SKILL = EnemySkill;

class C_MON_SKILL_01 final : public C_MON_SKILL {
public:
    C_MON_SKILL_01() : C_MON_SKILL(monster_styles::kPoisonRain) {}
};

class C_MON_SKILL_02 final : public C_MON_SKILL {
public:
    C_MON_SKILL_02() : C_MON_SKILL(monster_styles::kIceRain) {}
};

class C_MON_SKILL_03 final : public C_MON_SKILL {
public:
    C_MON_SKILL_03() : C_MON_SKILL(monster_styles::kFireRain) {}
};

class C_MON_SKILL_04 final : public C_MON_SKILL {
public:
    C_MON_SKILL_04() : C_MON_SKILL(monster_styles::kLightning) {}
};

class C_MON_SKILL_05 final : public C_MON_SKILL {
public:
    C_MON_SKILL_05() : C_MON_SKILL(monster_styles::kBloodRain) {}
};

class C_RAID_SKILL_01 final : public C_RAID_SKILL {
public:
    C_RAID_SKILL_01() : C_RAID_SKILL(raid_styles::kComet) {}
};

class C_RAID_SKILL_02 final : public C_RAID_SKILL {
public:
    C_RAID_SKILL_02() : C_RAID_SKILL(raid_styles::kBloodShards) {}
};

class C_RAID_SKILL_03 final : public C_RAID_SKILL {
public:
    C_RAID_SKILL_03() : C_RAID_SKILL(raid_styles::kIceShards) {}
};

class C_RAID_SKILL_04 final : public C_RAID_SKILL {
public:
    C_RAID_SKILL_04() : C_RAID_SKILL(raid_styles::kThunder, SkillIndex::IceRain) {}
};

// Strikes under the index of the hero's stun blade, whose style has the same stun of 5 seconds.
class C_RAID_SKILL_05 final : public C_RAID_SKILL {
public:
    C_RAID_SKILL_05() : C_RAID_SKILL(raid_styles::kCleave, SkillIndex::StunBlade) {}
};
