/*
 * Turns the cast of a hero or a rival into damage, healing, a clone or a raised defence.
 * `setSkill` stores the cast and calls the virtual `start`, which scales the attack where the
 * skill uses it and sends off the carrier; the impact comes back through `takeEffect`. The side
 * decides the direction, the source of the skill's strength and whom it reaches. `setCaster` has
 * to come before `setSkill`, since `start` already reads the rival's bonus and the heal acts on
 * its caster at once.
 */
#include "game/combat/skills/hero_skills.h"

#include <array>

#include "engine/animation/skeleton.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "game/combat/units/unit_manager.h"
#include "game/core/numbers.h"
#include "game/items/stone_manager.h"
#include "game/player/data_manager.h"
#include "game/ui/sound_manager.h"

namespace {

constexpr float kBerserkDefence = 100;
constexpr Color kBerserkTint{255, 0, 0};

constexpr effects::Clip kHealing{
    .skeleton = "images/skill/skill_04/skeleton", .scale = 0.2f, .animation = "red", .z = 0};
constexpr effects::Clip kCloneArrival{.skeleton = "images/skill/skill_08/skeleton", .scale = 0.25f};
constexpr effects::Clip kCharge{
    .skeleton = "images/skill/skill_evolt_charge/skeleton", .scale = 0.15f, .color = kBerserkTint};
constexpr effects::Clip kAura{.skeleton = "images/skill/effect_spine/skeleton", .scale = 0.15f};

constexpr effects::Burst kHealSparks{
    .file = "images/effects/particle_heal_red.plist", .scale = 0.5f, .speed = 0.1f, .z = 0};
constexpr effects::Burst kFlames{.file = "images/effects/particle_flame_02.plist", .scale = 1.5f, .seconds = 0.1f};

struct CopyMode {
    // 0 leaves the choice to the caster's own `cloneType`.
    int cloneType;
    // Directs the drop alone: at 1 the carrier comes from the left, at -1 from the right. The
    // clone is placed by `facing()`.
    float dropFacing = 1;
    float homeFromCentre = 0;
};

/// By `SkillSide`. A rival names the type of its own clones.
constexpr CopyMode kCopyModes[] = {
    {.cloneType = UnitType::PvpRivalClone, .dropFacing = -1},
    {.cloneType = UnitType::HeroClone, .homeFromCentre = -60},
    {.cloneType = UnitType::PvpHeroClone, .dropFacing = -1},
    {.cloneType = 0},
};

// Null for a side outside the table; `start` then drops as if facing right, and `takeEffect` makes
// no clone.
const CopyMode* copyMode(int side) {
    return side >= 0 && side < std::ssize(kCopyModes) ? &kCopyModes[side] : nullptr;
}

}  // namespace

void C_SKILLMGR::readAhead(int skillIndex) {
    // By skill, as the skill manager makes them: the copy and Berserk come down as a drop alike.
    using namespace hero_styles;
    // The order has to follow `SkillIndex`. A new index without an entry here would leave a null
    // that is dereferenced below.
    static const std::array<const EffectStyle*, SkillIndex::Count> kStyles{
        &kSlash, &kMeteor, &kLightning,  &kHeal,    &kStunBlade, &kFlurry,     &kDrop,     &kGigaLightning,
        &kStorm, &kDrop,   &kStunHammer, &kIceRain, &kDarkSpear, &kGrimReaper, &kFireWall, &kDragon};
    if (skillIndex < 0 || skillIndex >= SkillIndex::Count) return;
    const EffectStyle& style = *kStyles[skillIndex];
    for (const auto& impact : {style.impact.first, style.impact.second}) {
        if (impact) effects::readAhead(impact->clip);
    }
    if (style.carrier.trail) effects::readAhead(*style.carrier.trail);
    // These clips are shown by a skill's `takeEffect` and do not appear in its style, so they have
    // to be listed by hand.
    switch (skillIndex) {
        case SkillIndex::Heal:
            effects::readAhead(kHealing);
            effects::readAhead(kHealSparks);
            break;
        case SkillIndex::Copy: effects::readAhead(kCloneArrival); break;
        case SkillIndex::Berserk:
            effects::readAhead(kCharge);
            effects::readAhead(kAura);
            break;
        case SkillIndex::FireWall: effects::readAhead(kFlames); break;
        default: break;
    }
}

// The unit is kept as a weak handle alone. Clearing the pointer in the copy keeps it from being
// used after the unit is gone.
void C_SKILL::setCaster(const SkillCaster& caster) {
    caster_ = caster.unit;
    casterTraits_ = caster;
    casterTraits_.unit = nullptr;
}

void C_SKILL::setSkill(Layer* layer, int skillIndex, double atk, Vec2 position, float delay, int side, int level) {
    m_pBgLayer = layer;
    m_nSkillIndex = skillIndex;
    m_dAtk = atk;
    m_nSide = side;
    m_nLevel = level;
    start(position, delay);
}

bool C_SKILL::isPlayers() const {
    return m_nSide == SkillSide::Player || m_nSide == SkillSide::PvpHero;
}

double C_SKILL::effectValue() const {
    return isPlayers() ? player().getSkillEffectValue(m_nSkillIndex)
                       : player().getPvpSkillEffectValue(m_nSkillIndex, m_nLevel);
}

std::vector<C_UNIT*> C_SKILL::ownHeroes() const {
    C_UNIT* hero = caster();
    if (!hero || !casterTraits_.findsItself || hero->isDie() || hero->isGod()) return {};
    return {hero};
}

void C_SKILL::start(Vec2 position, float delay) {
    const double bonus = isPlayers() ? stoneManager().getEquipmentOptionStatPoint(NAMEINFO::kOptionSkillDamage)
                                     : casterTraits_.rivalBonus;
    // The value and the bonus are percentages: an attack of 1000, a value of 250 and a bonus of 20
    // give 2500, then 3000. The result replaces `m_dAtk`, so this may run just once for a cast.
    m_dAtk = effectValue() * m_dAtk * kPercent * (bonus * kPercent + 1);
    launch(position, delay, facing());
}

void C_SKILL::takeEffect() {
    if (m_nSide == SkillSide::Player) units().skillAtkCollisionMon(m_pSprite, m_dAtk, m_nSkillIndex, stunSeconds());
    if (m_nSide == SkillSide::Opponent) units().skillAtkCollisionHero(m_pSprite, m_dAtk, m_nSkillIndex, stunSeconds());
}

// Leaves out the bonus and the flight: the overridden `collison` heals before `setSkill` returns.
void C_SKILL_04::start(Vec2, float) {
    m_dAtk = effectValue() * m_dAtk * kPercent;
    collison();
}

void C_SKILL_04::takeEffect() {
    isPlayers() ? units().skillHpHealCollisionHero(m_dAtk) : units().skillHpHealCollisionMon(m_dAtk);
    for (C_UNIT* hero : ownHeroes()) {
        m_pSkeleton = effects::show(kHealing, hero->getSprite(), hero->onBody({0, 20}), facing());
        effects::emit(kHealSparks, hero->getSprite(), hero->onBody());
    }
}

void C_SKILL_07::start(Vec2 position, float delay) {
    const CopyMode* mode = copyMode(m_nSide);
    launch(position, delay, mode ? mode->dropFacing : 1);
    playSound("sounds/beam.mp3");
}

void C_SKILL_07::takeEffect() {
    const CopyMode* mode = copyMode(m_nSide);
    // The table's type wins, then the caster's; with neither, no clone appears. As 0 means no type
    // here, `UnitType::Hero` cannot be cloned into.
    const int cloneType = mode && mode->cloneType ? mode->cloneType : casterTraits().cloneType;
    if (!mode || !cloneType) return;
    const float x = m_pSprite->getPositionX() - 50 * facing();
    // The caster may have fallen during the flight; the clone then gets neither sheet nor owner.
    C_UNIT* owner = caster();
    const UnitSetup clone{.layer = m_pBgLayer,
                          .from = {x, kGroundY},
                          .home = {m_pBgLayer->getContentSize().width / 2 + mode->homeFromCentre, kGroundY},
                          .unitType = cloneType,
                          .body = {0, 0, 130, 100},
                          .runSpeed = 1.5f,
                          .sheet = owner ? owner->heroSheet() : nullptr,
                          .owner = owner};
    clone_ = isPlayers() ? units().createHero(clone) : units().createMon(clone);
    m_pSkeleton = effects::show(kCloneArrival, m_pBgLayer, {x, 220}, facing());
}

// The clone stays as long as the effect lingers, which is the skill's own value in seconds. It is
// ended before the base call, because that hands this effect to the pool for deletion.
void C_SKILL_07::setDelete() {
    if (C_UNIT* clone = clone_) clone->setDie();
    C_SKILL::setDelete();
}

// `m_dAtk` stays unscaled, since nothing in this skill strikes with it.
void C_SKILL_10::start(Vec2 position, float delay) {
    launch(position, delay, facing());
    playSound("sounds/beam.mp3");
}

void C_SKILL_10::takeEffect() {
    for (C_UNIT* hero : ownHeroes()) {
        hero->getSkeleton()->setColor(kBerserkTint);
        hero->addDef(kBerserkDefence);
        m_pSkeleton = effects::show(kCharge, hero->getSprite(), hero->onBody(), facing());
        m_pSkeleton1 = effects::show(kAura, hero->getSprite(), hero->onBody(), facing());
    }
}

void C_SKILL_10::setDelete() {
    for (C_UNIT* hero : ownHeroes()) {
        hero->getSkeleton()->setColor(kWhite);
        hero->setDefRollBack();
    }
    C_SKILL::setDelete();
}

void C_SKILL_15::takeEffect() {
    C_SKILL::takeEffect();
    // On the enemy side only the rival of the one-to-one duel raises them.
    if (const C_UNIT* hero = isPlayers() ? caster() : units().getPvp()) {
        // Counted from the unit, not from the carrier: a hero at 200 gets the flames at 320, a
        // rival at 600 gets them at 480.
        effects::emit(kFlames, m_pBgLayer, {hero->bodyPosition().x + 120 * facing(), kGroundY});
    }
}
