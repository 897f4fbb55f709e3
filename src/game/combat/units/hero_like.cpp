/*
 * Turns a hero sheet into a unit that can fight: it copies the stats, builds the figure from the
 * costume's table row, and supplies a pose and timing for the states. `m_fAttackSpeed` links the
 * timing: seconds are multiplied by it and the attack animation is divided by it, so a smaller
 * value means quicker blows. `changeAni` shows the pose first and then updates the flags, two
 * steps that a subclass can override separately.
 */
#include "game/combat/units/hero_like.h"

#include "game/core/chance.h"
#include "game/core/tables.h"
#include "game/player/data_manager.h"
#include "game/player/table_columns.h"
#include "game/ui/sound_manager.h"

namespace {

// One attack, in seconds at the normal attack speed.
constexpr float kAttackLength = 0.5f;
// Has to stay below `kAttackLength`, or the state would end before the blow falls.
constexpr float kBlowLandsAfter = 0.175f;
// Has to stay below `kBlowLandsAfter`, because the sound timer runs only while the blow is
// pending.
constexpr float kSwingSoundsAfter = 0.1f;

constexpr float kHpRegenSeconds = 6;
constexpr float kMpRegenSeconds = 15;
constexpr double kBaseRegenShare = 0.02f;

// "attack1" fills four of the seven places and so comes up more often than the others.
constexpr const char* kAttacks[] = {"attack2", "attack3", "attack4", "attack1", "attack1", "attack1", "attack1"};
constexpr const char* kCasts[] = {"skill_attack_01", "skill_attack_02", "skill_attack_03"};

}  // namespace

const char* drawHeroAttack() {
    return kAttacks[chance().below(std::size(kAttacks))];
}

const char* drawHeroCast() {
    return kCasts[chance().below(std::size(kCasts))];
}

HeroLike::HeroLike(const HitProfile& profile) : Combatant(profile) {
    // Needed for the first attack, since `armAttack` sets this duration too late for the attack
    // that it arms.
    m_fStateDuration[ATTACK] = m_fAttackSpeed * kAttackLength;
    m_fStateDuration[STURN] = 3;
}

void HeroLike::takeStats(const HeroSheet::Stats& stats) {
    // A sheet without hit points would leave a gauge to divide by nothing.
    m_dHp = stats.hp >= 1 ? stats.hp : 1;
    m_dMp = stats.mp;
    m_dAtkSmall = stats.attackMin;
    m_dAtkLarge = stats.attackMax;
    m_dAtkMagic = stats.magicAttack;
    m_fDef = static_cast<float>(stats.defence);
    m_fDefMagic = static_cast<float>(stats.magicDefence);
    m_fPen = static_cast<float>(stats.penetration);
    m_fPenMagic = static_cast<float>(stats.magicPenetration);
    m_fAcc = static_cast<float>(stats.accuracy);
    m_fDod = static_cast<float>(stats.dodge);
    m_fCrt = static_cast<float>(stats.critical);
    m_fCrtDmg = static_cast<float>(stats.criticalDamage);
    m_fDie = static_cast<float>(stats.instantKill);
    m_fCrt_Def = static_cast<float>(stats.criticalResistance);
    m_fCrtDmg_Def = static_cast<float>(stats.criticalDamageResistance);
    m_fDie_Def = static_cast<float>(stats.instantKillResistance);
    // Has to follow the stats above, as these are the values to which they return when a potion
    // wears off.
    keepAsSetUpStats();

    m_fHpRegenTime = m_fHpRegenPeriod = kHpRegenSeconds;
    m_fMpRegenTime = m_fMpRegenPeriod = kMpRegenSeconds;
    // Taken from the full amount, with a base share of 0.02 for everyone: 1000 hit points and a
    // regeneration of 0.03 give 1000 * 0.05 = 50. It uses `m_dHp`, which is at least 1, and not
    // the raw value of the sheet.
    m_fHpRegen = static_cast<float>(m_dHp * (stats.hpRegen + kBaseRegenShare));
    m_fMpRegen = static_cast<float>(m_dMp * (stats.mpRegen + kBaseRegenShare));
}

void HeroLike::wearCostume(const HeroSheet::Costume& costume) {
    const TableRow row{costume.table(), costume.row()};
    // The sign of `facing()` mirrors the figure, while its size stays 0.15.
    makeFigure(row.text(CostumeInfoColumn::SkeletonData), row.text(CostumeInfoColumn::SkeletonAtlas), 0.15f * facing(),
               {0, -30}, 2);
}

bool HeroLike::update1(float dt) {
    setRevival(dt);
    return Combatant::update1(dt);
}

// At an attack speed of 0.8 the swing sounds after 0.08 s, the blow lands after 0.14 s and the
// next attack lasts 0.4 s.
void HeroLike::armAttack() {
    m_fHitTime = m_fAttackSpeed * kBlowLandsAfter;
    m_fSoundTime = m_fAttackSpeed * kSwingSoundsAfter;
    // The state timer has been loaded already, so a change of speed shortens the attack after this one.
    m_fStateDuration[ATTACK] = m_fAttackSpeed * kAttackLength;
}

bool HeroLike::changeAni(State state) {
    showState(state);
    updateFlags(state);
    return true;
}

// Attacks and casts are drawn anew on each call, so asking twice can give two different poses. The
// attack plays at 2 / `m_fAttackSpeed`, 2.5 at a speed of 0.8, to keep pace with the shorter
// timers. A state without a case gets an empty pose, which clears the figure.
Pose HeroLike::poseFor(State state) const {
    switch (state) {
        case IDLE:
        case STURN: return {"idle", true, 1.5f};
        case WALK: return {"walk", true, 1.5f};
        case RUN: return {"run", true, 2};
        case ATTACK: return {drawHeroAttack(), false, 2 / m_fAttackSpeed};
        case SKILL_ATTACK: return {drawHeroCast(), false, 2};
        case HIT: return {"hit", false, 1.5f};
        case DIE: return {"die", true, 1.5f};
        default: return {};
    }
}

void HeroLike::showState(State state) {
    play(poseFor(state));
    if (state == SKILL_ATTACK) playSound(skillVoice());
}

void HeroLike::updateFlags(State state) {
    showRunning(state);
}
