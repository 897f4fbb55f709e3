/*
 * Builds a ranged unit from the held document's selected princess and her level, and gives it its
 * own way of taking hits. setUnit has to run before the other methods, as it makes the sprite, the
 * armature and the hp bar. Waiting is left to RangedUnit, with the colour put right afterwards.
 * Both kinds of hit lower the hp, may end in setDie, and by chance knock her back if hasRoomBehind
 * allows it.
 */
#include "game/prototype/princess.h"

#include "engine/actions/actions.h"
#include "engine/animation/armature.h"
#include "engine/files/file_system.h"
#include "engine/host/log.h"
#include "engine/render/sprite.h"
#include "engine/scene/layer.h"
#include "engine/widgets/progress_timer.h"
#include "game/combat/units/bullet_manager.h"
#include "game/core/chance.h"
#include "game/core/format.h"
#include "game/online/server_data_manager.h"
#include "game/player/data_manager.h"
#include "game/prototype/early_hits.h"
#include "game/prototype/held_knight.h"
#include "game/ui/sound_manager.h"

namespace early {
namespace {

// As with the knight, changeAni adds a random offset to the ATTACK entry, so the swings must
// follow one another from there.
constexpr Animations kPrincessAnimations = {0, 1, 2, kNoAnimation, 3, 6, 7, 8, 9, kNoAnimation};
constexpr float kLeftEdge = 80;
constexpr Color kHurt{200, 50, 50};
constexpr const char* kPrincessFolder = "images/armature/princess/";
// Shared by both kinds of hit, so their numbers move alike.
constexpr DamageNumber kPrincessNumber{.rise = DamageNumber::Rise::WhileSwelling};

bool princessPacked(int number) {
    const std::string name = formatText("princess%03d", number);
    return files::exists(kPrincessFolder + name + "/" + name + ".ExportJson");
}

}  // namespace

C_PVP_PRINCESS::C_PVP_PRINCESS()
    : RangedUnit(kPrincessAnimations,
                 {.waitsBeforeLooking = false, .shotRise = 0, .asksToIdle = false, .heedsDisabling = true}) {
    // A fixed length, where the knight's follows from its attack speed.
    m_fStateDuration[ATTACK] = 0.65f;
    m_fStateDuration[DIE] = 1;
    C_BULLETMGR::init();
}

void C_PVP_PRINCESS::setUnit(const UnitSetup& setup) {
    takeField(setup);
    m_bGod = true;
    m_bDie = false;
    m_nUnitType = 1;
    makeBody(setup.from, setup.body, 0, 1);
    // Hp and mp are the same at every level; the document's level raises only the attack.
    m_dHp = m_dMaxHp = 400;
    m_dMp = m_dMaxMp = 200;

    const JsonReader held = gameServer().getJsonRoot();
    const int number = heldLevel(held, "princess_selected");
    const int level = heldLevel(held, formatText("princess_level_%02d", number));
    const auto p = static_cast<double>(number);
    // The princess's number counts twice, in the base and in the last factor: number 2 gives (0.4
    // + 10) * 1.6 = 16.64 times the growth for her level. A missing number counts as 0 and leaves
    // a base of 10.
    m_dAtkLarge = m_dAtkLargeBackup = (0.2 * p + 10) * player().getDestValue(1.066f, level) * (1 + 0.3 * p);
    m_fHpRegenPeriod = 10;
    m_fMpRegenPeriod = 0.5f;

    const Size body = m_pSprite->getContentSize();
    // Only the look falls back to the first princess; the attack above keeps the number that the
    // document names.
    const std::string look = formatText("princess%03d", packedOrFirst(number, kFirstPrincess, princessPacked));
    makeFigure(kPrincessFolder, look, {body.width / 2 - 10, body.height / 2 - 50}, 0.75f, true);
    m_pArmature->play(1);
    setup.layer->addChild(m_pSprite, kTopZ);
    m_pHpBar = makeBar("images/bar_hp.png", {body.width / 2, body.height / 2 + 80});
    // Has to follow makeBar, since setHpbar does nothing while there is no bar.
    setHpbar(false);
    makeTextBox({body.width / 2, body.height + 50});
}

bool C_PVP_PRINCESS::update1(float dt) {
    setRevival(dt);
    return C_UNIT::update1(dt);
}

bool C_PVP_PRINCESS::updateIdleState(float dt) {
    RangedUnit::updateIdleState(dt);
    // Paints the armature white after each idle update, so that red left over from a hit does not
    // stay.
    setOriginalColor();
    return true;
}

bool C_PVP_PRINCESS::updateSkillAttackState(float dt) {
    endSkillAttack(dt);
    return true;
}

bool C_PVP_PRINCESS::changeAni(State state) {
    EarlyUnit::changeAni(state);
    if (state == ATTACK && m_pArmature) m_pArmature->play(animations_[ATTACK] + chance().below(kSwingAnimations));
    if (state == SKILL_ATTACK) playSound("sounds/skill.mp3");
    return true;
}

// The state is asked first, so a further hit on a dying princess does not start her death again.
// Unlike the knight she leaves no burst and no reward.
void C_PVP_PRINCESS::setDie() {
    if (!mayEnter(DIE)) return;
    changeState(DIE);
    m_bDie = true;
    m_pTargetUnit = nullptr;
    engine::log("hero die log");
}

void C_PVP_PRINCESS::setOriginalColor() {
    if (m_pArmature) m_pArmature->setColor(kWhite);
}

void C_PVP_PRINCESS::setHpbar(bool shown) {
    if (m_pHpBar) m_pHpBar->setVisible(shown);
}

// Tests where she stands before the push, not where she will land: from x 85 a skill hit may still
// take her to 35.
bool C_PVP_PRINCESS::hasRoomBehind() const {
    return bodyPosition().x >= kLeftEdge;
}

void C_PVP_PRINCESS::setHit(double damage, C_UNIT*, int) {
    m_dHp = princessBlow(m_dHp, damage).hp;
    refreshHpBar();
    if (m_dHp <= 0) {
        m_dHp = 0;
        setDie();
    }
    // One blow in four pushes her 10 to the left. Room is tested first, so without it no chance is
    // drawn.
    if (hasRoomBehind() && chance().below(4) == 0) {
        changeAni(HIT);
        m_pSprite->runAction(act::easeOut(act::moveTo(0.1f, m_pSprite->getPosition() + Vec2{-10, 0}), 2));
    }
    // A flash of a tenth of a second, half towards red and half back to white.
    if (m_pArmature) m_pArmature->runAction(act::sequence({act::tintTo(0.05f, kHurt), act::tintTo(0.05f, kWhite)}));
    showDamage(damage, kPrincessNumber);
}

void C_PVP_PRINCESS::setSkillHit(double damage, int, float, int) {
    if (loseHp(damage)) {
        m_dHp = 0;
        setDie();
    }
    if (hasRoomBehind() && chance().below(4) == 0) {
        changeAni(HIT);
        // The slide is five times as long as a plain blow's and ends in setIdle. The callback
        // holds this, so the unit must still exist when the slide finishes.
        m_pSprite->runAction(act::sequence({act::easeOut(act::moveTo(0.1f, m_pSprite->getPosition() + Vec2{-50, 0}), 2),
                                            act::call([this] { setIdle(); })}));
    }
    showDamage(damage, kPrincessNumber);
    playSound("sounds/hit.mp3");
}

}  // namespace early
