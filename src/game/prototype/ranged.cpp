/*
 * Drives a ranged unit round a loop: idling sends it home, running looks for a hero in range, and
 * attacking lobs one shot before it heads home again. The target found during the run is carried
 * into the attack, where it may have become null, so each use there is guarded. The switches in
 * cycle_ vary the steps between kinds of unit.
 */
#include "game/prototype/ranged.h"

#include "engine/actions/actions.h"
#include "engine/render/sprite.h"
#include "engine/scene/layer.h"
#include "game/combat/units/bullet_manager.h"
#include "game/combat/units/unit_manager.h"

namespace early {
namespace {

constexpr float kShotHeight = 150;
constexpr float kShotSeconds = 0.75f;
constexpr float kShotBack = 70;

}  // namespace

bool RangedUnit::updateIdleState(float) {
    if (!cycle_.heedsDisabling || m_bEnable) setRun(m_vHome);
    return true;
}

bool RangedUnit::updateRunState(float dt) {
    if (cycle_.waitsBeforeLooking && m_fStateTime >= 0) {
        m_fStateTime -= dt;
        return true;
    }
    // Takes one step per tick: a hero picked now is tested for range on the next tick, and a dead
    // one is dropped now and replaced on the next.
    if (!m_pTargetUnit) {
        m_pTargetUnit = units().getNearHero();
    } else if (m_pTargetUnit->isDie()) {
        m_pTargetUnit = nullptr;
    } else if (CircleIntersectsRect(bodyPosition(), m_fRange, m_pTargetUnit->getSprite()->getBoundingBox())) {
        m_pSprite->stopAllActions();
        setTarget(m_pTargetUnit);
    } else {
        m_pTargetUnit = units().getNearHero();
    }
    return true;
}

bool RangedUnit::setAttack(C_UNIT* target) {
    if (!tryEnter(ATTACK)) return false;
    m_fHitTime = cycle_.attackDelay;
    m_pTargetUnit = target;
    m_bHitPending = true;
    return true;
}

bool RangedUnit::updateAttackState(float dt) {
    if (cycle_.heedsDisabling && !m_bEnable) {
        changeState(RUN);
        return true;
    }
    m_fStateTime -= dt;
    if (m_bHitPending) {
        // The pending flag limits each attack to one shot. With a delay of 0.33 and ticks of 0.1,
        // the shot leaves on the fourth tick, the first to bring the time below zero.
        m_fHitTime -= dt;
        if (m_fHitTime < 0) {
            m_pTargetUnit ? shoot() : endWithoutTarget();
            m_bHitPending = false;
            m_fHitTime = 0;
        }
    }
    if (m_fStateTime < 0) {
        m_fStateTime = 0;
        m_pTargetUnit ? setRun(m_vHome) : endWithoutTarget();
    }
    return true;
}

void RangedUnit::endWithoutTarget() {
    cycle_.asksToIdle ? setIdle() : void(changeState(IDLE));
}

void RangedUnit::shoot() {
    C_BULLET* bullet = bullets().createBullet(
        BulletKind::AtHeroes, static_cast<float>(m_pTargetUnit->isSmall() ? m_dAtkSmall : m_dAtkLarge), 0);
    if (!bullet) return;
    Sprite* shot = bullet->getSprite();
    shot->setPosition(bodyPosition() + Vec2{-kShotBack, cycle_.shotRise});
    m_pBgLayer->addChild(shot);
    // It lands on the hero's body: the height at which these units first lobbed theirs lies far above the scene's
    // ground, where no shot would ever strike.
    shot->runAction(act::jumpTo(kShotSeconds, m_pTargetUnit->bodyPosition(), kShotHeight, 1));
}

}  // namespace early
