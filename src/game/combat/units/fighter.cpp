/*
 * Runs the routine of a unit as one update per state: idling and running look for a target in
 * reach, the attack state counts down to a single blow, and a stun waits out its time. Each change
 * made through `changeState` shows the animation first and then hands over to `C_UNIT`. The
 * methods share the target pointer, which may be null at any step, and the state, hit and sound
 * timers, which `armAttack` must have set before the attack state is updated.
 */
#include "game/combat/units/fighter.h"

#include <cmath>

#include "engine/animation/skeleton.h"
#include "engine/render/sprite.h"
#include "engine/scene/layer.h"
#include "engine/widgets/progress_timer.h"
#include "game/combat/rules/hit_rules.h"
#include "game/combat/units/bullet_manager.h"
#include "game/combat/units/unit_manager.h"
#include "game/core/chance.h"
#include "game/core/format.h"
#include "game/player/data_manager.h"
#include "game/ui/builders.h"
#include "game/ui/sound_manager.h"

Fighter::Fighter() {
    C_BULLETMGR::init();
}

// The transparent white sprite is the body: its rectangle is what `reaches` compares, and the
// figure and the bars hang on it. It has to exist before `setUp` runs, because `joinLayer`,
// `makeFigure` and `makeHpBar` use it there.
void Fighter::setUnit(const UnitSetup& setup) {
    C_UNIT::setUnit(setup);
    m_fScale = 1;
    m_fSturnRate = 100;
    m_pSprite = Sprite::create("images/white-512x512.png");
    m_pSprite->setTextureRect(setup.body);
    m_pSprite->setOpacity(0);
    m_pSprite->setPosition(setup.from);
    setUp(setup);
}

void Fighter::joinLayer(int z) {
    m_pBgLayer->addChild(m_pSprite, z);
}

void Fighter::makeFigure(const std::string& dataFile, const std::string& atlasFile, float scale, Vec2 offset,
                         float timeScale) {
    m_pSkeleton = Skeleton::create(dataFile, atlasFile);
    // Only the width takes the sign: a scale of -0.15 becomes (-0.15, 0.15), so the figure turns
    // round without being turned upside down.
    m_pSkeleton->setScale(scale, std::abs(scale));
    m_pSkeleton->setPosition(onBody(offset));
    m_pSprite->addChild(m_pSkeleton);
    play({"idle", true, timeScale});
}

void Fighter::makeHpBar(Vec2 offset, int z) {
    m_pHpBarBg = ui::sprite("monster_bar.png").at(onBody(offset)).z(z).addTo(m_pSprite);
    m_pHpBar = ui::gauge("monster_gauge.png").at(onBody(offset)).z(z).addTo(m_pSprite);
}

// The label hangs on the gauge, so `makeHpBar` has to come first.
void Fighter::makeLevelLabel(float dx) {
    ui::bitmapLabel(formatText("Lv.%d", m_nLevel)).at(ui::top(dx, 3)).scale(0.75f).addTo(m_pHpBar);
}

void Fighter::setHpbar(bool visible) {
    if (m_pHpBar) m_pHpBar->setVisible(visible);
}

// An attack counts only with a target, and a run only while that target is out of reach. Entering
// RUN leaves `m_bAttack` as it was; states other than these two clear both flags.
void Fighter::showRunning(State state) {
    if (state == ATTACK) {
        m_bAttack = m_pTargetUnit != nullptr;
    } else if (state == RUN) {
        setRunning(!targetInReach());
    } else {
        setRunning(false);
        m_bAttack = false;
    }
}

void Fighter::setRunning(bool running) {
    m_bRun = running;
    player().setHeroIsRun(running);
}

void Fighter::play(const Pose& pose) {
    m_pSkeleton->clearTrack(0);
    if (!pose.animation) return;
    m_pSkeleton->setTimeScale(pose.timeScale);
    m_pSkeleton->setAnimation(0, pose.animation, pose.loops);
}

// `changeAni` runs before the base class takes the state over, and its own result is dropped: the
// caller gets the answer of `C_UNIT`.
bool Fighter::changeState(State state) {
    changeAni(state);
    return C_UNIT::changeState(state);
}

C_UNIT* Fighter::findTarget() const {
    return isEnemy() ? units().getNearHero() : units().getNearMon();
}

bool Fighter::reaches(const C_UNIT& target) const {
    return target.getSprite()->getBoundingBox().intersects(m_pSprite->getBoundingBox());
}

bool Fighter::targetInReach() const {
    return m_pTargetUnit && !m_pTargetUnit->isDie() && reaches(*m_pTargetUnit);
}

void Fighter::engage() {
    m_pSprite->stopAllActions();
    setTarget(m_pTargetUnit);
}

bool Fighter::updateIdleState(float) {
    if (targetInReach()) {
        engage();
    } else {
        setRun(m_vHome);
    }
    return true;
}

// Takes one step per call: a dead target is dropped now, a new one is looked up in the next call,
// and the attack starts in a later one. While the target is out of reach the search is repeated on
// each call, so the target can change on the way.
bool Fighter::updateRunState(float) {
    if (m_pTargetUnit && m_pTargetUnit->isDie()) {
        m_pTargetUnit = nullptr;
    } else if (targetInReach()) {
        engage();
    } else {
        m_pTargetUnit = findTarget();
    }
    return true;
}

bool Fighter::setAttack(C_UNIT* unit) {
    if (!C_UNIT::setAttack(unit)) return false;
    // Armed only after the base class has accepted the attack, so a refused one leaves the timers
    // alone.
    armAttack();
    return true;
}

bool Fighter::updateAttackState(float dt) {
    m_fStateTime -= dt;
    // The blow goes before the end of the state: with 0.01 s left on both timers and a frame of
    // 0.016 s, it still lands and then the attack finishes.
    if (m_bHitPending) advanceBlow(dt);
    if (m_fStateTime < 0) finishAttack();
    return true;
}

void Fighter::advanceBlow(float dt) {
    m_fHitTime -= dt;
    if (m_fHitTime < 0) {
        // Cleared before the strike, so that one attack deals one blow even if the target is gone
        // by now.
        m_bHitPending = false;
        m_fHitTime = 0;
        if (m_pTargetUnit) {
            strike(*m_pTargetUnit);
        } else {
            changeState(IDLE);
        }
    }
    m_fSoundTime -= dt;
    if (m_fSoundTime < 0) {
        playAttackSound();
        // Keeps the sound from repeating on the next frame. A blow that takes more than a second
        // longer to land is heard again, and the timer stops once the blow has fallen.
        m_fSoundTime = 1;
    }
}

void Fighter::strike(C_UNIT& target) {
    target.setHit(rollAttack(), this, 0);
}

double Fighter::rollAttack() const {
    return rules::rollAttack(m_dAtkSmall, m_dAtkLarge, chance());
}

void Fighter::playAttackSound() {
    playSound("sounds/attack.mp3");
}

bool Fighter::updateSkillAttackState(float dt) {
    if (stateTimeRunsOut(dt)) changeState(IDLE);
    return true;
}

bool Fighter::setSturn() {
    if (!mayEnter(STURN)) return false;
    // Set before the change of state, so `changeAni` already finds it; a refused stun never gets
    // this far.
    m_bSturn = true;
    return changeState(STURN);
}

bool Fighter::updateSturnState(float dt) {
    if (stateTimeRunsOut(dt)) {
        setIdle();
        m_bSturn = false;
    }
    return true;
}

// A refused entry returns at once, which keeps `onDie` and the reports to the unit manager from
// running twice. The target is cleared before `onDie`, so an override can't ask there whom he was
// fighting.
void Fighter::setDie() {
    if (!tryEnter(DIE)) return;
    m_bDie = true;
    m_pTargetUnit = nullptr;
    onDie();
    // What he drops is out now, and the battle keeps it from this moment.
    if (m_bBoss && isEnemy()) units().bossFell();
    if (UnitType::isPlayerHero(getUnitType())) units().heroFell();
}

bool Fighter::setDead() {
    if (!tryEnter(DEAD)) return false;
    onDead();
    return true;
}
