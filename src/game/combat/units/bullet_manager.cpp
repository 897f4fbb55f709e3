/*
 * Creates projectiles, lists them and forwards the frame update; a projectile leaves the list and
 * the scene together, through deleteBullet.
 */
#include "game/combat/units/bullet_manager.h"

#include "engine/render/sprite.h"

C_BULLET* C_BULLETMGR::createBullet(int kind, float atk, int image) {
    C_BULLET* bullet = nullptr;
    switch (kind) {
        case BulletKind::AtEnemies: bullet = make<C_BULLET_01>(); break;
        case BulletKind::AtHeroes: bullet = make<C_BULLET_02>(); break;
        default: return nullptr;
    }
    bullet->setBullet(atk, image);
    bullets_.addFirst(bullet);
    return bullet;
}

bool C_BULLETMGR::update1(float dt) {
    // A spent projectile calls deleteBullet from inside this loop, so the roster can shrink while
    // it is being walked.
    for (C_BULLET* bullet : bullets_.all()) bullet->update1(dt);
    return true;
}

void C_BULLETMGR::stopAllAction() {
    for (C_BULLET* bullet : bullets_.all()) {
        bullet->getSprite()->setVisible(false);
        bullet->getSprite()->stopAllActions();
    }
}

void C_BULLETMGR::deleteBullet(C_BULLET* bullet) {
    // The sprite is the projectile's parent, so taking it out of the scene removes both.
    if (bullets_.remove(bullet)) bullet->getSprite()->removeFromParent();
}

void C_BULLETMGR::deleteAll() {
    for (C_BULLET* bullet : bullets_.all()) deleteBullet(bullet);
}
