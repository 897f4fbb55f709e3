/*
 * Turns a skill number into a new effect object, enlists it in its pool and starts it with the
 * attack, place and delay of the strike. A class's position in its list is its number, so
 * reordering a list changes which skill is cast. Hero skills count from 0, enemy kinds from 1. The
 * two enemy pools share their methods and differ in the constructor function they hand to the
 * base.
 */
#include "game/combat/skills/skill_manager.h"

#include "game/combat/skills/enemy_skills.h"
#include "game/combat/skills/hero_skills.h"

namespace {

/// A new object of the class at `index` in the list; null when there is none.
template <class Base, class... Classes>
Base* constructNth(int index) {
    using Constructor = Base* (*)();
    constexpr Constructor kConstructors[] = {[]() -> Base* { return make<Classes>(); }...};
    // With sixteen hero classes, index 15 builds the last one, while 16 and -1 give null.
    return index >= 0 && index < std::ssize(kConstructors) ? kConstructors[index]() : nullptr;
}

C_SKILL* constructHeroSkill(int skillIndex) {
    return constructNth<C_SKILL, C_SKILL_01, C_SKILL_02, C_SKILL_03, C_SKILL_04, C_SKILL_05, C_SKILL_06, C_SKILL_07,
                        C_SKILL_08, C_SKILL_09, C_SKILL_10, C_SKILL_11, C_SKILL_12, C_SKILL_13, C_SKILL_14, C_SKILL_15,
                        C_SKILL_16>(skillIndex);
}

EnemySkill* constructMonsterSkill(int kind) {
    return constructNth<EnemySkill, C_MON_SKILL_01, C_MON_SKILL_02, C_MON_SKILL_03, C_MON_SKILL_04, C_MON_SKILL_05>(
        kind - 1);
}

EnemySkill* constructRaidSkill(int kind) {
    return constructNth<EnemySkill, C_RAID_SKILL_01, C_RAID_SKILL_02, C_RAID_SKILL_03, C_RAID_SKILL_04,
                        C_RAID_SKILL_05>(kind - 1);
}

}  // namespace

C_SKILL* C_SKILLMGR::createSkill(Layer* layer, int skillIndex, Vec2 position, float attack, float delay, int side,
                                 int level, const SkillCaster& caster) {
    C_SKILL* skill = constructHeroSkill(skillIndex);
    if (!skill) return nullptr;
    // The effect gets its pool and its caster before setSkill, so both are known when the strike
    // is set up.
    enlist(skill, layer);
    skill->setCaster(caster);
    skill->setSkill(layer, skillIndex, attack, position, delay, side, level);
    return skill;
}

EnemySkill* EnemySkillPool::createSkill(Layer* layer, int kind, Vec2 position, float attack, float delay, int level) {
    EnemySkill* skill = construct_(kind);
    if (!skill) return nullptr;
    enlist(skill, layer);
    skill->setSkill(layer, kind, attack, position, delay, level);
    return skill;
}

EnemySkill* EnemySkillPool::createSkill() {
    // Kind 1 is in both enemy lists, so the result needs no null check.
    EnemySkill* skill = construct_(1);
    enlist(skill, getShakeLayer());
    skill->setSkill(10);
    return skill;
}

C_MON_SKILLMGR::C_MON_SKILLMGR() : EnemySkillPool(constructMonsterSkill) {}

C_RAID_SKILLMGR::C_RAID_SKILLMGR() : EnemySkillPool(constructRaidSkill) {}
