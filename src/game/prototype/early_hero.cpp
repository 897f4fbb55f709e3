/*
 * Sets up the early hero's body, numbers and bars, and answers the state changes and hits that
 * others ask of it. State requests pass mayEnter or tryEnter first, and a refused one leaves the
 * hero as it was. Animation goes through changeAni, which builds on the shared one in EarlyUnit,
 * and a skill hit ends either in setDie or in a push chosen by pushFor.
 */
#include "game/prototype/early_hero.h"

#include "engine/actions/actions.h"
#include "engine/animation/armature.h"
#include "engine/animation/armature_store.h"
#include "engine/render/sprite.h"
#include "engine/scene/layer.h"
#include "engine/widgets/progress_timer.h"
#include "game/combat/units/bullet_manager.h"
#include "game/core/chance.h"
#include "game/ui/sound_manager.h"

namespace early {
namespace {

constexpr Animations kHeroAnimations = {0, 1, 1, kNoAnimation, 3, 3, 0, 0, 0, kNoAnimation};
constexpr const char* kStem = "images/armature/hero/early_hero/early_hero";
constexpr float kSwingSpeed = 1.5f;

}  // namespace

C_HERO::C_HERO() : EarlyUnit(kHeroAnimations) {
    C_BULLETMGR::init();
}

// The order matters: takeField runs the base set-up before the stats are written, and makeBody
// creates the sprite that the figure, bars, box and spark are then attached to.
void C_HERO::setUnit(const UnitSetup& setup) {
    takeField(setup);
    m_bGod = setup.num == kInvincible;
    m_bDie = false;
    m_nUnitType = 0;
    makeBody(setup.from, setup.body, 100, 1);
    m_dHp = m_dMaxHp = m_dHpBackup = 200;
    m_dMp = m_dMaxMp = 100;
    m_dAtkSmall = m_dAtkSmallBackup = 20;
    m_dAtkLarge = m_dAtkLargeBackup = 30;
    m_fHpRegenPeriod = 10;
    m_fMpRegenPeriod = 0.5f;

    // One description over two sheets.
    const std::string stem = kStem;
    for (const char* sheet : {"0", "1"})
        armatures().add(stem + sheet + ".png", stem + sheet + ".plist", stem + ".ExportJson");
    const Size body = m_pSprite->getContentSize();
    makeFigure("images/armature/hero/", "early_hero", {body.width / 2, body.height / 2 - 20}, 1, false);
    m_pArmature->play(1);
    setup.layer->addChild(m_pSprite);
    m_pHpBar = makeBar("images/bar_hp.png", {body.width / 2, -50});
    // Its idle and skill poses speak, and its blows spark, so it has the box and the spark that they need.
    makeTextBox({body.width / 2, body.height + 50});
    makeHitEffect(body.centre(), 0.75f);
}

bool C_HERO::update1(float dt) {
    setRevival(dt);
    return C_UNIT::update1(dt);
}

bool C_HERO::updateIdleState(float) {
    setRun(m_vHome);
    setOriginalColor();
    return true;
}

bool C_HERO::updateSturnState(float dt) {
    endStun(dt);
    return true;
}

// The shared changeAni resets the speed to 1, so the faster swing has to be set after it and ends
// with the next change of state.
bool C_HERO::changeAni(State state) {
    EarlyUnit::changeAni(state);
    if (!m_pArmature) return true;
    if (state == ATTACK) m_pArmature->setSpeedScale(kSwingSpeed);
    showPose(state, true);
    return true;
}

// The target and the pending hit are stored only once the state is entered, so a refused attack
// keeps the earlier target.
bool C_HERO::setAttack(C_UNIT* target) {
    if (!tryEnter(ATTACK)) return false;
    m_pTargetUnit = target;
    m_bHitPending = true;
    return true;
}

void C_HERO::setDie() {
    if (!mayEnter(DIE)) return;
    changeState(DIE);
    m_pTargetUnit = nullptr;
}

void C_HERO::setHpbar(bool shown) {
    if (m_pHpBar) m_pHpBar->setVisible(shown);
}

// A killing hit sets hp to exactly 0 and skips the push, whose last step would put the dead hero
// back to idle.
void C_HERO::setSkillHit(double damage, int skillIndex, float, int) {
    if (!mayEnter(HIT)) return;
    const bool killed = loseHp(damage);
    showDamage(damage, {.linger = 0.3f});
    if (killed) {
        m_dHp = 0;
        return setDie();
    }
    reactToSkill(pushFor(skillIndex), kLineY);
}

// Targets are absolute x positions. At or beyond the field's right edge, skills 2 and 7 leave the
// hero in place.
Push C_HERO::pushFor(int skillIndex) {
    const float x = bodyPosition().x;
    const bool hasRoom = x < m_winSize.width;
    switch (skillIndex) {
        case 2:
            if (hasRoom) {
                // From x = 300 with a roll of 10 the hero lands at 250, then 280, then 260.
                const float to = x - 40 - static_cast<float>(chance().below(30));
                return {.hops = {{0.5f, to, 100}, {0.3f, to + 30, 40}, {0.1f, to + 10, 15}}};
            }
            return {.hops = {{0.5f, x, 120}, {0.3f, x, 50}, {0.1f, x, 20}}};
        case 7: return {.slideX = hasRoom ? x - 50 : x, .slideSeconds = 0.2f};
        default: return {.slideX = x - 20};
    }
}

}  // namespace early
