#include "game/combat/monsters/boss_monster.h"

#include "engine/render/sprite.h"
#include "engine/scene/layer.h"
#include "game/combat/effects.h"
#include "game/combat/monsters/monster_columns.h"
#include "game/combat/skills/skill_manager.h"
#include "game/combat/units/hero_like.h"
#include "game/combat/units/unit_manager.h"
#include "game/core/chance.h"
#include "game/core/name_info.h"
#include "game/player/data_manager.h"
#include "game/ui/sound_manager.h"

namespace {

using enum NAMEINFO::E_ELEMENT;

constexpr float kSecondsBetweenTosses = 2;
constexpr int kStrikesPerSkill = 5;
constexpr int kTauntsPerBoss = 3;
constexpr int kMostMinions = 3;

struct SpellLook {
    const char* animation;
    const char* particles;
    int particleZ = kTopZ;
};

/// By element, from fire.
constexpr SpellLook kSpellLooks[] = {
    {"green", "images/effects/particle_heal_red.plist", 0},
    {"blue", "images/effects/particle/particle_blue.plist"},
    {"red", "images/effects/particle/particle_orange.plist"},
    {"yellow", "images/effects/particle/particle_white.plist"},
    {"purple", "images/effects/particle/particle_magic.plist"},
};

bool isElement(int kind) {
    return kind >= kElementFire && kind <= kElementLight;
}

void showSpell(const C_UNIT& caster, const SpellLook& look) {
    effects::show({.skeleton = "images/skill/skill_04/skeleton", .scale = 0.2f, .animation = look.animation, .z = 0},
                  caster.getSprite(), caster.onBody({10, 40}));
    effects::emit({.file = look.particles, .scale = 0.6f, .speed = 0.2f, .z = look.particleZ}, caster.getSprite(),
                  caster.onBody({0, 50}));
}

}  // namespace

BossMonster::BossMonster(const HitProfile& profile, const AttackTiming& timing, const SpecialSkillRise& rise)
    : Monster(profile, timing), rise_(rise), m_fDecisionTime(kSecondsBetweenTosses) {
    m_fStateDuration[SKILL_ATTACK] = 2;
}

void BossMonster::dress() {
    wear(tableRow().text(BossColumn::SkeletonData), tableRow().text(BossColumn::SkeletonAtlas),
         looksLikeHero() ? -0.2f : 0.2f);
}

Pose BossMonster::poseFor(State state) const {
    if (state == ATTACK && looksLikeHero()) return {drawHeroAttack(), false, 1 / m_fAttackSpeed};
    if (state == SKILL_ATTACK) return looksLikeHero() ? Pose{drawHeroCast()} : Pose{"skill_attack", true};
    Pose pose = Monster::poseFor(state);
    pose.timeScale = 1;
    return pose;
}

bool BossMonster::update1(float dt) {
    m_fDecisionTime -= dt;
    return Monster::update1(dt);
}

bool BossMonster::updateIdleState(float dt) {
    if (stateTimeRunsOut(dt)) decide();
    if (!m_bSpecialSkillUsed && m_dHp <= m_dHpBackup / 2) {
        m_bSpecialSkillUsed = true;
        setSpecialSkill(m_nProp);
    }
    return true;
}

void BossMonster::decide() {
    if (!targetInReach()) return setRun(m_vHome);
    if (m_fDecisionTime >= 0) return engage();

    m_fDecisionTime = kSecondsBetweenTosses;
    if (chance().below(2) != 0) return engage();
    m_pSprite->stopAllActions();
    setSkillAttack(m_pBgLayer, m_nProp, 0);
    taunt();
}

void BossMonster::taunt() const {
    say({"boss_text", (m_nNum - 1) * kTauntsPerBoss + chance().between(1, kTauntsPerBoss)});
}

void BossMonster::say(TextId words) const {
    player().setSimplePopup(m_pBgLayer, bodyPosition() + Vec2{0, 100}, 110, 30, text(words), 2, 7, 0);
}

void BossMonster::setSkillAttack(Layer* layer, int kind, float) {
    if (!tryEnter(SKILL_ATTACK) || !isElement(kind)) return;
    if (kind == kElementDark) playSound("sounds/skill_03.mp3");

    const auto share = static_cast<float>(m_dAtkMagic / kStrikesPerSkill);
    for (int strike = 0; strike < kStrikesPerSkill; ++strike) {
        const int reach = kind == kElementDark ? 110 - chance().below(20) : 100;
        const Vec2 aim{bodyPosition().x - static_cast<float>(reach), kGroundY};
        monsterSkills().createSkill(layer, kind, aim, share, 0.25f * static_cast<float>(strike), 1);
    }
}

void BossMonster::setSpecialSkill(int skill) {
    if (!tryEnter(SKILL_ATTACK)) return;
    say({"boss_special_text", skill});
    if (!isElement(skill)) return;

    m_dHp = skill == kElementFire ? m_dHpBackup : m_dHpBackup / 2;
    refreshHpBar();
    applySpecialSkill(skill);
    showSpell(*this, kSpellLooks[skill - kElementFire]);
}

void BossMonster::applySpecialSkill(int element) {
    switch (element) {
        case kElementTree:
            m_fDef += rise_.defence;
            m_fDefMagic = (rise_.magicDefenceFollowsDefence ? m_fDef : m_fDefMagic) + rise_.defence;
            break;
        case kElementWater:
            for (double* attack : {&m_dAtkSmall, &m_dAtkLarge, &m_dAtkMagic}) *attack *= 1.5;
            break;
        case kElementDark:
            m_fCrt += rise_.critical;
            m_fCrtDmg += rise_.criticalDamage;
            break;
        case kElementLight: summonMinions(); break;
        default: break;
    }
}

void BossMonster::summonMinions() const {
    const int kind = chance().between(1, kMonstersPerLand);
    const int count = chance().between(1, kMostMinions);
    const float middle = m_winSize.width / 2;
    for (int place = 1; place <= count; ++place) {
        units().createMon({.layer = m_pBgLayer,
                           .from = {middle + 150 * static_cast<float>(place), kGroundY},
                           .home = {middle + 40, kGroundY},
                           .num = kind,
                           .level = m_nLevel,
                           .unitType = UnitType::Minion,
                           .body = {0, 0, 120, 120},
                           .runSpeed = 3.5f});
    }
}

void BossMonster::onDie() {
    // The minions go first: each resets the time scale, and the boss's slow motion has to hold.
    units().setMonSummonAllDie();
    Monster::onDie();
}
