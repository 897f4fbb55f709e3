/*
 * Carries one effect from its cast to its deletion. `launch` makes the carrier and gives it a
 * chain of actions that ends in `collison`, which strikes through the subclass's `takeEffect`,
 * plays the impact and starts the countdown to `setDelete`. The carrier is the effect's clock as
 * well as its picture, so pausing or stopping its actions holds up everything that is still to
 * come. `m_pBgLayer` has to be set before `launch`, which hangs the carrier on it.
 */
#include "game/combat/skills/skill_effect.h"

#include "engine/actions/actions.h"
#include "engine/animation/skeleton.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "game/combat/skills/skill_pool.h"
#include "game/core/chance.h"
#include "game/ui/shake_action.h"
#include "game/ui/sound_manager.h"

namespace {

constexpr float kNormalSpeed = 1;
constexpr float kSlowMotion = 0.5f;
constexpr float kFallRate = 5;
constexpr float kSwingDegrees = 190;
constexpr int kShakeTag = 1;

// Does nothing unless the speed is exactly `from`, so a speed set elsewhere is kept. Several
// effects in flight slow the game once, and the first impact ends the slow motion for all of them.
void changeTimeScale(float from, float to) {
    if (director().getTimeScale() == from) director().setTimeScale(to);
}

/// A scatter of 0 spends no draw.
float scattered(float distance, int scatter) {
    return scatter > 0 ? distance + static_cast<float>(chance().below(scatter)) : distance;
}

void shakeLayer(Layer* layer, const Shake& shake) {
    if (!layer) return;
    // A shake that is stopped puts the layer back.
    if (shake.recentres) layer->stopActionByTag(kShakeTag);
    layer->runAction(ShakeAction::actionWithDuration(shake.seconds, shake.strength), kShakeTag);
}

}  // namespace

void SkillEffect::launch(Vec2 aim, float delay, float facing) {
    // The order matters: `makeCarrier` reads `facing_`, and `landingPoint` reads the height of the
    // carrier.
    facing_ = facing;
    makeCarrier();
    m_pSprite->runAction(act::sequence({approach(landingPoint(aim), delay), act::call([this] { collison(); })}));
    if (style_.slowsTime) changeTimeScale(kNormalSpeed, kSlowMotion);
}

void SkillEffect::makeCarrier() {
    const Carrier& carrier = style_.carrier;
    m_pSprite = Sprite::create(carrier.frame);
    m_pSprite->setScale(carrier.mirrors ? facing_ * carrier.scale : carrier.scale, carrier.scale);
    m_pSprite->setRotation(facing_ < 0 ? carrier.leftwardRotation.value_or(carrier.rotation) : carrier.rotation);
    m_pSprite->setColor(carrier.color);
    m_pSprite->setSampling(carrier.sampling);
    if (!carrier.seen) m_pSprite->setOpacity(0);
    m_pSprite->setRaised(effects::covers(carrier.z));
    m_pBgLayer->addChild(m_pSprite, carrier.z);
    if (carrier.trail) effects::emit(*carrier.trail, m_pSprite, {m_pSprite->getContentSize().width / 2, 0});
}

Vec2 SkillEffect::landingPoint(Vec2 aim) const {
    const Landing& landing = style_.landing;
    const float direction = landing.alwaysRightward ? 1 : facing_;
    // Facing left with an aim of 400, an `ahead` of -50 and a draw of 30 give -20, so the carrier
    // lands at 420.
    return aim + Vec2{direction * scattered(landing.ahead, landing.scatter),
                      landing.rise + landing.riseInHeights * m_pSprite->getContentSize().height};
}

Vec2 SkillEffect::launchPoint(Vec2 landing) const {
    const Launch& launch = style_.launch;
    const float base = launch.fromSky ? director().getWinSize().height : landing.y;
    return {landing.x - facing_ * scattered(launch.behind, launch.scatter),
            base + launch.rise + launch.riseInHeights * m_pSprite->getContentSize().height};
}

/// Puts the carrier at its start, and returns its way from there.
Action SkillEffect::approach(Vec2 landing, float delay) {
    using enum Flight::Path;
    const auto [path, seconds, fadeSeconds] = style_.flight;
    if (path == Swing || path == Clockwise) {
        m_pSprite->setAnchorPoint({0, 0.5f});
        m_pSprite->setPosition(landing);
        // Replaces the rotation from the style. The turn of 190 ends 10 degrees past level: at 370
        // when it turns clockwise, at -10 when `Swing` faces left.
        m_pSprite->setRotation(180);
        const float turn = path == Swing ? facing_ * kSwingDegrees : kSwingDegrees;
        return act::sequence({act::delay(delay), act::rotateBy(seconds, turn)});
    }

    m_pSprite->setPosition(launchPoint(landing));
    if (path == Lunge) {
        return act::sequence({act::easeIn(act::moveTo(delay + seconds, landing), kFallRate), act::delay(0.05f)});
    }
    const Action move = act::moveTo(seconds, landing);
    return act::sequence({act::delay(delay), path == Fall ? act::easeIn(move, kFallRate) : move});
}

void SkillEffect::setSkill(float atk, Sprite*) {
    setSkill(atk);
    if (m_pBgLayer && strikesOnDemand()) collison();
}

void SkillEffect::collison() {
    // The strike comes first, while the carrier is where it landed and has not been faded or
    // hidden.
    takeEffect();
    retireCarrier();
    playImpact();
    if (style_.slowsTime) changeTimeScale(kSlowMotion, kNormalSpeed);
}

void SkillEffect::retireCarrier() {
    m_pSprite->runAction(act::after(lingerSeconds(), [this] { setDelete(); }));
    if (style_.flight.fadeSeconds > 0) {
        m_pSprite->runAction(act::fadeOut(style_.flight.fadeSeconds));
    } else {
        // Hidden and not removed, since the countdown above runs on it.
        m_pSprite->setVisible(false);
    }
}

void SkillEffect::playImpact() {
    const Impact& impact = style_.impact;
    if (impact.first) m_pSkeleton = showClip(*impact.first);
    if (impact.second) m_pSkeleton1 = showClip(*impact.second);
    for (const char* sound : impact.sounds) {
        if (sound) playSound(sound);
    }
    if (impact.vibration > 0) sounds().setVibrate(impact.vibration);
    if (impact.shake) shakeLayer(pool_->getShakeLayer(), *impact.shake);
}

Skeleton* SkillEffect::showClip(const ImpactClip& impact) const {
    // The x follows the carrier, scatter included; the height is the clip's own.
    const Vec2 position{m_pSprite->getPositionX() + facing_ * impact.ahead, impact.y};
    return effects::show(impact.clip, m_pBgLayer, position, impact.mirrors ? facing_ : 1);
}

void SkillEffect::setDelete() {
    pool_->deleteSkill(this);
}

void SkillEffect::pause() {
    if (m_pSprite) m_pSprite->pause();
    if (m_pSkeleton) m_pSkeleton->pause();
}

void SkillEffect::resume() {
    if (m_pSprite) m_pSprite->resume();
    if (m_pSkeleton) m_pSkeleton->resume();
}

// This also cancels a pending impact and the countdown to `setDelete`, so the effect then stays
// until it is deleted from elsewhere.
void SkillEffect::stop() {
    if (!m_pSprite) return;
    m_pSprite->stopAllActions();
    m_pSprite->setVisible(false);
}

void SkillEffect::removeFromBattle() {
    // The pictures are children of other nodes, so removing the effect alone would leave them on
    // the screen. Entries may be null, as with the heal, which has no carrier.
    for (Node* picture : std::initializer_list<Node*>{m_pSprite, m_pSkeleton, m_pSkeleton1, this}) {
        if (picture) picture->removeFromParent();
    }
}
