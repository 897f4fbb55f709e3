// The special skills that a boss casts at half health, one for each element.
#include "engine/animation/skeleton_data.h"
#include "game/combat/effects.h"
#include "game/combat/monsters/monster.h"
#include "game/combat/monsters/monster_columns.h"
#include "game/combat/units/unit_manager.h"
#include "game/core/chance.h"
#include "game/core/name_info.h"

namespace {

using enum NAMEINFO::E_ELEMENT;

constexpr int kMostSpecialMinions = 3;
constexpr float kMinionsApart = 150;

// What sets one element's spell apart from another's: the animation to play in the shared
// skeleton, the particle file, and the depth of the particles, which is kTopZ unless a row says
// otherwise.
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

// Casting and reading ahead both build their clip here, and their particles in spellBurst, so what
// is read ahead is what will be shown.
constexpr effects::Clip spellClip(const SpellLook& look) {
    return {.skeleton = "images/skill/skill_04/skeleton", .scale = 0.2f, .animation = look.animation, .z = 0};
}

constexpr effects::Burst spellBurst(const SpellLook& look) {
    return {.file = look.particles, .scale = 0.6f, .speed = 0.2f, .z = look.particleZ};
}

void showSpell(const C_UNIT& caster, const SpellLook& look) {
    effects::show(spellClip(look), caster.getSprite(), caster.onBody({10, 40}));
    effects::emit(spellBurst(look), caster.getSprite(), caster.onBody({0, 50}));
}

}  // namespace

// The element must lie between fire and light, because it also indexes kSpellLooks, where fire is
// entry 0; the table's order has to follow the enum's. Fire has no case of its own: it changes no
// stat here and just shows its spell.
void Monster::castSpecialSkill(int element, const SpecialSkillRise& rise) {
    if (element < kElementFire || element > kElementLight) return;
    switch (element) {
        case kElementTree:
            // Defence rises first, since magic defence may be built on the raised value. With
            // defence 100, magic defence 40 and rises of 20 and 10, following defence gives 120 +
            // 10 = 130 and drops the old 40; otherwise the result is 40 + 10 = 50.
            m_fDef += rise.defence;
            m_fDefMagic = (rise.magicDefenceFollowsDefence ? m_fDef : m_fDefMagic) + rise.magicDefence;
            break;
        case kElementWater:
            // The attacks are multiplied in place, so a second cast would build on the first: 100
            // becomes 150, then 225.
            for (double* attack : {&m_dAtkSmall, &m_dAtkLarge, &m_dAtkMagic}) *attack *= 1.5;
            break;
        case kElementDark:
            m_fCrt += rise.critical;
            m_fCrtDmg += rise.criticalDamage;
            break;
        case kElementLight: summonMinions(); break;
        default: break;
    }
    showSpell(*this, kSpellLooks[element - kElementFire]);
}

void Monster::readAheadMinions() {
    engine::SkeletonData::prefetch(kMinionSkeleton, kMinionAtlas);
}

// Uses the same range test and index as castSpecialSkill. Light also needs the minions' skeleton,
// because its spell summons them.
void Monster::readAheadSpecialSkill(int element) {
    if (element < kElementFire || element > kElementLight) return;
    const SpellLook& look = kSpellLooks[element - kElementFire];
    effects::readAhead(spellClip(look));
    effects::readAhead(spellBurst(look));
    if (element == kElementLight) readAheadMinions();
}

// The kind is drawn once, before the loop, so the minions of one cast share it. They start 150
// apart, at 150, 300 and 450 right of the middle when there are three, but share one home 40 right
// of it. They take the caster's level.
void Monster::summonMinions() const {
    const int kind = chance().between(1, kMonstersPerLand);
    const int count = chance().between(1, kMostSpecialMinions);
    const float middle = m_winSize.width / 2;
    for (int place = 1; place <= count; ++place) {
        units().createMon({.layer = m_pBgLayer,
                           .from = {middle + kMinionsApart * static_cast<float>(place), kGroundY},
                           .home = {middle + 40, kGroundY},
                           .num = kind,
                           .level = m_nLevel,
                           .unitType = UnitType::Minion,
                           .body = {0, 0, 120, 120},
                           .runSpeed = 3.5f});
    }
}
