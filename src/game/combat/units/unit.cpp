/*
 * Gives all fighters one state machine: update1 runs the step of the current state, and the set...
 * methods ask the transition table through mayEnter or tryEnter before changeState sets the state
 * and reloads its timer. Moves, pushes and health bars act on the body sprite, which this code
 * uses but does not create. setUnit has to run first, for it stores the layer, home and speed that
 * the rest reads. Once the stats are filled in, keepAsSetUpStats must record them, because the end
 * of a buff copies the attack values back from there.
 */
#include "game/combat/units/unit.h"

#include <algorithm>

#include "engine/actions/actions.h"
#include "engine/animation/skeleton.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/widgets/progress_timer.h"
#include "game/combat/rules/hit_rules.h"
#include "game/core/chance.h"
#include "game/player/data_manager.h"
#include "game/ui/builders.h"

namespace {

// In field units per second. A run multiplies it by the unit's run speed, so a run speed of 3
// covers 180 a second.
constexpr float kWalkSpeed = 60;
/// Ten times the normal rate of blows. Another player's potions could otherwise stop or reverse the clock of an attack.
constexpr float kFastestAttackSpeed = 0.1f;

using StateStep = bool (C_UNIT::*)(float);
// Indexed by the state's number, so the entries must stand in the order of the enum. An entry left
// out would shift the later ones and leave a null pointer at the end.
constexpr StateStep m_updateFunc[C_UNITSTATE::kStateCount] = {
    &C_UNIT::updateIdleState,   &C_UNIT::updateWalkState,        &C_UNIT::updateRunState, &C_UNIT::updateTargetState,
    &C_UNIT::updateAttackState, &C_UNIT::updateSkillAttackState, &C_UNIT::updateHitState, &C_UNIT::updateSturnState,
    &C_UNIT::updateDieState,    &C_UNIT::updateDeadState,
};

/// Runs a regeneration timer down, and reloads it when a tick is due.
bool tickIsDue(float& timeLeft, float period, float dt) {
    timeLeft -= dt;
    if (timeLeft >= 0) return false;
    // The overshoot is dropped, not carried over: with 0.01 left, a frame of 0.03 and a period of
    // 1, the timer falls to -0.02 and restarts at 1.
    timeLeft = period;
    return true;
}

}  // namespace

C_UNIT::C_UNIT() : m_winSize(director().getWinSize()) {
    chance().reseed();
}

// Not all of the setup is kept: `from`, `body`, `flag` and `sheet` are not stored here, so an
// override that needs them must read them from the argument.
void C_UNIT::setUnit(const UnitSetup& setup) {
    // The battle's world, which has one size on every screen.
    if (setup.layer) m_winSize = setup.layer->getContentSize();
    m_pBgLayer = setup.layer;
    m_nNum = setup.num;
    m_nLevel = setup.level;
    m_nUnitType = setup.unitType;
    m_nOption = setup.option;
    m_fRunSpeed = setup.runSpeed;
    m_fRange = setup.range;
    m_vHome = setup.home;
    m_pOwner = setup.owner;
    // A unit that is pushed before its first run resumes towards this point.
    m_vMoveTarget = setup.home;
}

bool C_UNIT::update1(float dt) {
    // An idle unit that is pushed stands its push out, whose end says what it does next. Its idle step would run home
    // or strike, and either stops every action of the body, the push among them.
    if (m_nState == IDLE && isPushed()) return true;
    // Named first: under UBSan, g++ 12 miscompiles a call through an indexed member pointer.
    const auto updateState = m_updateFunc[m_nState];
    // The table names the base's steps, but a call through a member pointer is still virtual, so a
    // subclass's override runs.
    return (this->*updateState)(dt);
}

// isDie() turns true only here, when the state's time is up, and not when DIE is entered. Until
// then queries that ask isDie() still count the unit as alive.
bool C_UNIT::updateDieState(float dt) {
    if (stateTimeRunsOut(dt)) {
        m_bDie = true;
        setDead();
    }
    return true;
}

// Raises the dead flag one step after DEAD is entered. The manager's update loop then passes the
// unit over, so this normally runs once.
bool C_UNIT::updateDeadState(float) {
    if (m_pSprite) m_pSprite->setVisible(false);
    m_bDead = true;
    return true;
}

// Each timer runs only while its value is below the maximum. At full health the time left stands
// still and goes on from there after the next wound.
void C_UNIT::setRevival(float dt) {
    if (m_bDie) return;
    if (m_dHp < m_dMaxHp && tickIsDue(m_fHpRegenTime, m_fHpRegenPeriod, dt)) {
        setHpHeal(m_fHpRegen);
        refreshHpBar();
    }
    if (m_dMp < m_dMaxMp && tickIsDue(m_fMpRegenTime, m_fMpRegenPeriod, dt)) {
        setMpHeal(m_fMpRegen);
        refreshMpBar();
    }
}

// Asks no table, so callers check first. Entering the current state again restarts its time. The
// constant true lets tryEnter return the result of the table alone.
bool C_UNIT::changeState(State state) {
    m_nState = state;
    restartStateTime(state);
    return true;
}

bool C_UNIT::isPushed() const {
    return m_pSprite && m_pSprite->isActionRunning(kPushTag);
}

bool C_UNIT::tryEnter(State state) {
    return mayEnter(state) && changeState(state);
}

bool C_UNIT::stateTimeRunsOut(float dt) {
    m_fStateTime -= dt;
    return m_fStateTime < 0;
}

// The table is asked before anything stops, so a refused call leaves a running move or animation
// untouched.
void C_UNIT::setIdle() {
    if (!mayEnter(IDLE)) return;
    if (m_pSprite) m_pSprite->stopAllActions();
    if (m_pSkeleton) m_pSkeleton->stopAllActions();
    changeState(IDLE);
}

void C_UNIT::setWalk(Vec2 to) {
    if (mayEnter(WALK) && m_pSprite) travel(WALK, to, kWalkSpeed);
}

void C_UNIT::setWalk(C_UNIT* unit) {
    setWalk(unit->bodyPosition());
}

void C_UNIT::setRun(Vec2 to) {
    if (!mayEnter(RUN) || !m_pSprite) return;
    // Keeps travel from dividing by zero. A run speed of 0 is raised to 1, and a point 120 away is
    // then reached in 2 seconds.
    m_fRunSpeed = std::max(m_fRunSpeed, 1.f);
    travel(RUN, to, m_fRunSpeed * kWalkSpeed);
}

void C_UNIT::setRun(C_UNIT* unit) {
    setRun(unit->bodyPosition());
}

// Needs a body, which both callers check. Stopping all actions also ends a push or an earlier
// move. Arrival triggers nothing here: leaving the gait is up to the state's own step.
void C_UNIT::travel(State gait, Vec2 to, float speed) {
    m_pSprite->stopAllActions();
    changeState(gait);
    m_vMoveTarget = to;
    m_vMoveDelta = to - bodyPosition();
    m_pSprite->runAction(act::moveTo(m_vMoveDelta.length() / speed, to));
}

// Takes two transitions in a row. If the table refuses ATTACK after TARGET, the unit stays in
// TARGET without a new target unit.
void C_UNIT::setTarget(C_UNIT* unit) {
    if (tryEnter(TARGET)) setAttack(unit);
}

bool C_UNIT::setAttack(C_UNIT* unit) {
    if (!tryEnter(ATTACK)) return false;
    // Set after the state change, so a changeState override still sees the previous target.
    m_pTargetUnit = unit;
    m_bHitPending = true;
    return true;
}

bool C_UNIT::setSturn() {
    return tryEnter(STURN);
}

void C_UNIT::setDie() {
    tryEnter(DIE);
}

bool C_UNIT::setDead() {
    return tryEnter(DEAD);
}

void C_UNIT::setSkillAttack() {
    tryEnter(SKILL_ATTACK);
}

void C_UNIT::setSkillAttack(C_UNIT*) {
    tryEnter(SKILL_ATTACK);
}

void C_UNIT::setSkillAttack(Layer*, int, float) {
    tryEnter(SKILL_ATTACK);
}

void C_UNIT::setSkillAttack(Layer*, int, float, int) {
    tryEnter(SKILL_ATTACK);
}

// The base only enters HIT and ignores the damage; taking it from the health is left to overrides.
void C_UNIT::setHit(double, C_UNIT*, int) {
    tryEnter(HIT);
}

void C_UNIT::setSkillHit(double, int, float, int) {
    tryEnter(HIT);
}

void C_UNIT::setTouchHit(double) {
    tryEnter(HIT);
}

void C_UNIT::setOriginalColor() {
    if (m_pSprite) m_pSprite->setColor(kWhite);
    if (m_pSkeleton) m_pSkeleton->setColor(kWhite);
}

void C_UNIT::setHpHeal(double amount) {
    m_dHp = std::min(m_dMaxHp, m_dHp + amount);
}

void C_UNIT::setMpHeal(double amount) {
    m_dMp = std::min(m_dMaxMp, m_dMp + amount);
}

void C_UNIT::setAttackSpeed(float factor) {
    // NaN fails the comparison and so gets the floor as well, as does 0.05, which becomes 0.1.
    m_fAttackSpeed = factor > kFastestAttackSpeed ? factor : kFastestAttackSpeed;
}

void C_UNIT::setBuff(float duration, float factor) {
    if (m_bDie) return;
    // Buffs replace each other and do not multiply: with an attack of 100, a second buff of 1.5
    // gives 150 again, not 225.
    if (m_pBuffIcon) deleteBuff();
    m_dAtkSmall *= factor;
    m_dAtkLarge *= factor;

    m_pBuffIcon = ui::sprite("images/heal.png").scale(0.6f).addTo(m_pSprite);
    // The buff outlasts `duration` by the icon's entry and exit: 5 seconds become 0.3 + 5 + 1 =
    // 6.3 before the attack values return.
    m_pBuffIcon->runAction(act::sequence({
        act::spawn({act::fadeIn(0.2f), act::easeIn(act::scaleTo(0.3f, 0.75f), 2)}),
        act::delay(duration),
        act::fadeOut(1),
        act::call([this] { deleteBuff(); }),
    }));
}

void C_UNIT::deleteBuff() {
    if (m_pBuffIcon) m_pBuffIcon->removeFromParent();
    m_pBuffIcon = nullptr;
    m_dAtkSmall = m_dAtkSmallBackup;
    m_dAtkLarge = m_dAtkLargeBackup;
}

// Call it when the stats are final. The backups start at 0, so a rollback before this would wipe
// the stat.
void C_UNIT::keepAsSetUpStats() {
    m_dMaxHp = m_dHpBackup = m_dHp;
    m_dMaxMp = m_dMpBackup = m_dMp;
    m_dAtkSmallBackup = m_dAtkSmall;
    m_dAtkLargeBackup = m_dAtkLarge;
    m_dAtkMagicBackup = m_dAtkMagic;
    m_fDefBackup = m_fDef;
    m_fPenBackup = m_fPen;
    m_fCrtBackup = m_fCrt;
    m_fAccBackup = m_fAcc;
    m_fDodBackup = m_fDod;
    m_fAttackSpeedBackup = m_fAttackSpeed;
}

void C_UNIT::refreshHpBar() {
    if (m_pHpBar) m_pHpBar->setPercentage(rules::percentOf(m_dHp, m_dMaxHp));
}

void C_UNIT::refreshMpBar() {
    if (m_pMpBar) m_pMpBar->setPercentage(rules::percentOf(m_dMp, m_dMaxMp));
}

Vec2 C_UNIT::bodyPosition() const {
    return m_pSprite->getPosition();
}

Vec2 C_UNIT::onBody(Vec2 offset) const {
    return m_pSprite->getContentSize().centre() + offset;
}

void C_UNIT::eachName(const std::function<void(Node&)>& change) {
    for (const auto& child : m_pSprite->getChildren()) {
        if (child->getTag() == kNameTag) change(*child);
    }
}

void C_UNIT::showNames(bool shown) {
    eachName([shown](Node& name) { name.setVisible(shown); });
}

void C_UNIT::shout(const std::string& words, Size box, float fontSize) const {
    player().setSimplePopup(m_pBgLayer, bodyPosition() + Vec2{0, 100}, static_cast<int>(box.width),
                            static_cast<int>(box.height), words, 2, fontSize, 0);
}

// Measures from the centre to the nearest point of the rectangle. For a square from 0 to 10 and a
// centre at (13, 14) that is (10, 10), a gap of 3 and 4, so a radius of 5 gives 25 < 25: touching
// does not count.
bool C_UNIT::CircleIntersectsRect(Vec2 centre, float radius, Rect rect) {
    const Vec2 nearest{std::clamp(centre.x, rect.minX(), rect.maxX()), std::clamp(centre.y, rect.minY(), rect.maxY())};
    const Vec2 gap = centre - nearest;
    return gap.x * gap.x + gap.y * gap.y < radius * radius;
}

bool C_UNIT::CircleIntersectsCircle(Vec2 c1, float r1, Vec2 c2, float r2) {
    return c1.distance(c2) < r1 + r2;
}
