#pragma once

#include "game/combat/units/hero_like.h"

/// A black silhouette of a hero that fights with plain blows until its time is up, then vanishes in smoke.
/// It is built from the sheet of the unit that made it, or from the player's own when nobody did.
class Clone : public HeroLike {
public:
    bool isClone() const override { return true; }
    bool updateIdleState(float dt) override;
    bool changeState(State state) override;
    bool changeAni(State state) override;

protected:
    struct Traits {
        bool ofPlayer = true;  ///< a clone of the player's own hero, which logs its critical chance
        HitProfile hits = hit_profiles::rivalClone();
        double ownerRegenShare = 0;  ///< how much of the owner's regeneration stats counts
        double recklessness = 0;     ///< points moved from defence to penetration
        int z = kTopZ;
        bool showsHpBar = false;
        bool hasLevelLabel = false;
        bool setsRunFlags = true;
        bool endsSlowMotion = true;  ///< once it is dead
    };

    explicit Clone(const Traits& traits) : HeroLike(traits.hits), traits_(traits) {}

private:
    void setUp(const UnitSetup& setup) override;
    Pose poseFor(State state) const override;
    void onDie() override;
    void onDead() override;

    Traits traits_;
};

/// Of the hero in the stage battles.
class C_HERO_COPY final : public Clone {
public:
    C_HERO_COPY()
        : Clone({.hits = hit_profiles::stageHeroClone(),
                 .showsHpBar = true,
                 .setsRunFlags = false,
                 .endsSlowMotion = false}) {}
};

/// Of the hero in the PvP battles and the raid.
class C_HERO_PVP_COPY final : public Clone {
public:
    C_HERO_PVP_COPY() : Clone({.hits = hit_profiles::pvpHeroClone(), .z = kTopZ - 1}) {}
};

/// Of the player's hero, turned against it by the second raid boss.
class C_MON_HERO_COPY final : public Clone {
public:
    C_MON_HERO_COPY()
        : Clone({.hits = hit_profiles::raidBossClone(), .recklessness = 25, .z = kTopZ - 1, .showsHpBar = true}) {}
};

class C_MIRROR_HERO_COPY final : public Clone {
public:
    C_MIRROR_HERO_COPY() : Clone({.ownerRegenShare = 1, .hasLevelLabel = true}) {}
};

class C_PVP_USER_COPY final : public Clone {
public:
    C_PVP_USER_COPY() : Clone({.ofPlayer = false, .ownerRegenShare = 0.01f, .hasLevelLabel = true}) {}
};

class C_PVP_INFINITY_USER_COPY final : public Clone {
public:
    C_PVP_INFINITY_USER_COPY() : Clone({.ofPlayer = false, .ownerRegenShare = 0.01f, .hasLevelLabel = true}) {}
};

/// Of the hero of the floor whose hero cast it.
class C_MON_TOWER_HERO_COPY final : public Clone {
public:
    C_MON_TOWER_HERO_COPY()
        : Clone({.ofPlayer = false, .ownerRegenShare = 1, .hasLevelLabel = true, .endsSlowMotion = false}) {}
};
