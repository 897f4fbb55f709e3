/*
 * Builds a pet from its table row and drives its attack. Set-up fixes its element, then its
 * numbers, then its figure, and the attack worked out there is what each later shot carries.
 * armAttack sets the times of one attack, reaches tells what is close enough, and strike throws a
 * bullet that holds the damage.
 */
#include "game/combat/units/pet.h"

#include "engine/actions/actions.h"
#include "engine/animation/skeleton_data.h"
#include "engine/host/log.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "game/combat/effects.h"
#include "game/combat/units/bullet_manager.h"
#include "game/combat/units/hero_sheet.h"
#include "game/core/numbers.h"
#include "game/core/tables.h"
#include "game/player/data_manager.h"
#include "game/player/table_columns.h"
#include "game/ui/sound_manager.h"

namespace {

constexpr double kAdvantageFactor = 2;

Pose poseFor(C_UNITSTATE::E_STATE state) {
    using enum C_UNITSTATE::E_STATE;
    switch (state) {
        case IDLE: return {"idle", true, 2};
        case WALK: return {"run", true, 1};
        case RUN: return {"run", true, 2};
        case ATTACK:
        case SKILL_ATTACK: return {"attack", false, 1};
        case HIT:
        case STURN:
        case DIE: return {"idle", true, 1};
        default: return {};
    }
}

}  // namespace

Pet::Pet(Owner owner) : owner_(owner) {
    m_fStateDuration[STURN] = 3;
}

void Pet::readAhead(int number) {
    // Pet numbers count from 0 but their rows from 1, so pet 0 reads row 1, here and in setUp.
    const TableRow row{Table::Pet, number + 1};
    engine::SkeletonData::prefetch(row.text(PetColumn::SkeletonData), row.text(PetColumn::SkeletonAtlas));
}

void Pet::setUp(const UnitSetup& setup) {
    const TableRow row{Table::Pet, m_nNum + 1};
    m_bGod = true;
    m_bSmall = true;
    m_nProp = player().getPetType(m_nNum);
    takeStats(attackBonus(setup));
    makeFigure(row.text(PetColumn::SkeletonData), row.text(PetColumn::SkeletonAtlas), 0.15f * facing(), {}, 2);
    joinLayer(kTopZ);
}

double Pet::attackBonus(const UnitSetup& setup) const {
    // A sheet that comes with the set-up wins over the owner. Without one, the player's pets read
    // his current sheet, and a rival's pet gets 0, which leaves its attack bare.
    if (setup.sheet) return setup.sheet->stats.petAttackBonus;
    return owner_ == Owner::Player ? hero_sheets::ofPlayer().stats.petAttackBonus : 0;
}

void Pet::takeStats(double attackBonus) {
    const double attack =
        owner_ == Owner::Player ? player().getPetAttackValue(m_nNum) : player().getPvpPetAttackValue(m_nNum, m_nLevel);
    m_dHp = 1'000'000;
    m_dMp = 100'000;
    // Only the small attack takes the bonus, and it is the one that strike uses; the large and
    // magic attacks stay bare.
    m_dAtkSmall = attack * (1 + attackBonus * kPercent);
    m_dAtkLarge = m_dAtkMagic = attack;
    m_fDef = m_fDefMagic = 1;
    m_fCrt = static_cast<float>(player().getCRTP());
    m_fCrtDmg = 2;
    m_fAcc = 2;
    keepAsSetUpStats();
}

bool Pet::changeAni(State state) {
    play(poseFor(state));
    if (state == SKILL_ATTACK) playSound("sounds/skill.mp3");
    return true;
}

bool Pet::reaches(const C_UNIT& target) const {
    return CircleIntersectsRect(bodyPosition(), m_fRange, target.getSprite()->getBoundingBox());
}

void Pet::armAttack() {
    // m_fAttackSpeed is the length of one attack, so a larger value means a slower pet: at 2 the
    // sound is due at 0.2, the hit at 0.66 and the end at 2.
    m_fHitTime = m_fAttackSpeed * 0.33f;
    m_fSoundTime = m_fAttackSpeed * 0.1f;
    m_fStateDuration[ATTACK] = m_fAttackSpeed;
}

void Pet::strike(C_UNIT& target) {
    const bool advantage = C_UNITSTATE::checkProp(m_nProp, target.getUnitProp());
    const auto attack = static_cast<float>(advantage ? m_dAtkSmall * kAdvantageFactor : m_dAtkSmall);
    const int kind = isEnemy() ? BulletKind::AtHeroes : BulletKind::AtEnemies;

    Sprite* shot = bullets().createBullet(kind, attack, m_nProp)->getSprite();
    shot->setPosition(bodyPosition() + Vec2{6 * facing(), 15});
    shot->setRaised(effects::covers(kTopZ));
    m_pBgLayer->addChild(shot, kTopZ);
    // The landing point is fixed at the throw, 30 below the target's body position; a target that
    // moves on during the 0.65 seconds is not followed.
    shot->runAction(act::jumpTo(0.65f, target.bodyPosition() - Vec2{0, 30}, 50, 1));
}

void Pet::onDie() {
    engine::log("log = hero01 die");
    if (!isEnemy()) director().setTimeScale(0.3f);
}

void Pet::onDead() {
    director().setTimeScale(1);
}
