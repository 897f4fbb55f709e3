/*
 * Gives a projectile its picture and then tests it each update for a hit or the ground; the
 * subclasses choose which side can be hit.
 */
#include "game/combat/units/bullet.h"

#include "engine/render/sprite.h"
#include "game/combat/units/bullet_manager.h"
#include "game/combat/units/unit_manager.h"
#include "game/core/format.h"
#include "game/ui/sound_manager.h"

namespace {
constexpr float kLowestFlight = 240;
}

void C_BULLET::setBullet(float atk, int image) {
    m_fAtk = atk;
    m_pSprite = Sprite::create(formatText("game_bullet_%02d.png", image));
    m_pSprite->setBlend(Blend::Additive);
    m_pSprite->addChild(this);
    playSound("sounds/magic.mp3");
}

bool C_BULLET::update1(float) {
    C_UNIT* hitUnit = findHitUnit();
    // At a height of 240 it still flies; at 239 it is spent even without a hit.
    if (!hitUnit && m_pSprite->getPositionY() >= kLowestFlight) return true;

    if (hitUnit) hitUnit->setTouchHit(m_fAtk);
    // Removing the sprite can end this object too, so no member is used afterwards.
    bullets().deleteBullet(this);
    return false;
}

C_UNIT* C_BULLET_01::findHitUnit() const {
    return units().checkMonBullet(getSprite());
}

C_UNIT* C_BULLET_02::findHitUnit() const {
    return units().checkHeroBullet(getSprite());
}
