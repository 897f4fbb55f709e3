#pragma once

#include "engine/scene/node.h"
#include "game/core/engine_names.h"

namespace engine {
class Sprite;
}
class C_UNIT;

/// A pet's projectile. Whoever fires it adds its sprite to the battle and flies it; the projectile, which lives as
/// long as that sprite, only watches for a hit or the ground.
class C_BULLET : public Node {
public:
    /// `image` is an element.
    void setBullet(float atk, int image);
    /// False once the projectile is spent.
    bool update1(float dt);

    bool isDie() const { return m_bDie; }
    float getAtk() const { return m_fAtk; }
    Sprite* getSprite() const { return m_pSprite; }

private:
    virtual C_UNIT* findHitUnit() const = 0;

    bool m_bDie = false;
    float m_fAtk = 0;
    Sprite* m_pSprite = nullptr;
};

/// Strikes the enemy side.
class C_BULLET_01 final : public C_BULLET {
    C_UNIT* findHitUnit() const override;
};

/// Strikes the player's hero and its clones.
class C_BULLET_02 final : public C_BULLET {
    C_UNIT* findHitUnit() const override;
};
