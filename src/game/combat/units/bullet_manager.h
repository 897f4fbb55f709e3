#pragma once

#include "game/combat/roster.h"
#include "game/combat/units/bullet.h"
#include "game/core/singleton.h"

namespace BulletKind {
enum : int { AtEnemies, AtHeroes };
}

/// Makes the projectiles and, driven by the battle every frame, lets each of them test for its hit.
class C_BULLETMGR : public Singleton<C_BULLETMGR> {
public:
    /// Null for an unknown kind.
    C_BULLET* createBullet(int kind, float atk, int image);
    C_BULLET* createBullet() { return createBullet(BulletKind::AtEnemies, 10, 0); }

    bool update1(float dt);
    /// Freezes and hides every projectile. They stay listed.
    void stopAllAction();
    void deleteBullet(C_BULLET* bullet);
    void deleteAll();

private:
    Roster<C_BULLET> bullets_;
};

inline C_BULLETMGR& bullets() {
    return C_BULLETMGR::instance();
}
