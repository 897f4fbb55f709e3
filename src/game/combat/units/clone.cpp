/*
 * Builds a clone from its owner's sheet, blackens its figure and adapts the hero's states to it.
 * The sheet is copied and its stats adjusted before takeStats, so the owner's own stats stay as
 * they are.
 */
#include "game/combat/units/clone.h"

#include "engine/animation/skeleton.h"
#include "engine/host/log.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "game/combat/effects.h"
#include "game/core/format.h"

void Clone::setUp(const UnitSetup& setup) {
    if (!setup.sheet && !traits_.ofPlayer) engine::logError(formatText("A clone of type %d has no owner", m_nUnitType));
    HeroSheet sheet = setup.sheet ? *setup.sheet : traits_.ofPlayer ? hero_sheets::ofPlayer() : HeroSheet{};
    // A share of 0 leaves no regeneration; with 0.01, an owner's 200 becomes 2.
    sheet.stats.hpRegen *= traits_.ownerRegenShare;
    sheet.stats.mpRegen *= traits_.ownerRegenShare;
    // The same points leave defence and enter penetration: with 25, a defence of 40 and a
    // penetration of 10 become 15 and 35.
    sheet.stats.defence -= traits_.recklessness;
    sheet.stats.penetration += traits_.recklessness;
    takeStats(sheet.stats);
    if (traits_.ofPlayer) engine::log(formatText("critical percent = %.2f", m_fCrt));

    wearCostume(sheet.costume);
    m_pSkeleton->setColor(kBlack);
    joinLayer(traits_.z);
    makeHpBar({0, -40}, kTopZ);
    m_pHpBarBg->setVisible(traits_.showsHpBar);
    setHpbar(traits_.showsHpBar);
    if (traits_.hasLevelLabel) makeLevelLabel(-16);
    makeHitEffect();
}

bool Clone::updateIdleState(float) {
    // A clone with nothing to do runs back to its home position.
    setRun(m_vHome);
    return true;
}

// Unlike a hero's, a clone's flags follow its state, not its animation.
bool Clone::changeState(State state) {
    if (traits_.setsRunFlags) updateFlags(state);
    return HeroLike::changeState(state);
}

bool Clone::changeAni(State state) {
    showState(state);
    return true;
}

Pose Clone::poseFor(State state) const {
    Pose pose = HeroLike::poseFor(state);
    // The hit pose repeats until another state replaces it.
    if (state == HIT) pose.loops = true;
    return pose;
}

void Clone::onDie() {
    m_pSprite->setVisible(false);
    effects::show({.skeleton = effects::kSmoke, .scale = 0.15f}, m_pBgLayer, {bodyPosition().x, 230});
}

void Clone::onDead() {
    if (traits_.endsSlowMotion) director().setTimeScale(1);
}
