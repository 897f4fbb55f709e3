/*
 * Takes the hits of blows, skills and projectiles. For each, the rules compute the outcome from a
 * snapshot of the defender, suffer stores the remaining health and shows the labels, and then the
 * unit either dies or reacts. The HitProfile chooses sounds, flash, flinching and knock-back, so
 * units differ by data rather than by overriding these steps.
 */
#include "game/combat/units/combatant.h"

#include "engine/actions/actions.h"
#include "engine/animation/skeleton.h"
#include "engine/render/sprite.h"
#include "game/combat/effects.h"
#include "game/combat/units/hit_labels.h"
#include "game/core/chance.h"
#include "game/core/tables.h"
#include "game/player/data_manager.h"
#include "game/ui/sound_manager.h"

namespace {

using Kind = rules::Hit::Kind;

constexpr effects::Clip kHitSpark{
    .skeleton = "images/effects/effect_hit_basic/skeleton", .scale = 0.1f, .timeScale = 1.5f};
constexpr Color kFlashColor{100, 100, 100};
constexpr int kBossFlinchOdds = 5;
constexpr int kFlinchOdds = 2;

std::optional<rules::Attacker> asAttacker(const C_UNIT* unit) {
    // A blow may come without an attacker; the rules then get an empty value instead of zeroed
    // stats.
    if (!unit) return std::nullopt;
    return rules::Attacker{.accuracy = unit->getAcc(),
                           .instantKill = unit->getDie(),
                           .penetration = unit->getPen(),
                           .critical = unit->getCrt(),
                           .criticalDamage = unit->getCrtDmg()};
}

}  // namespace

void Combatant::readAheadHitSpark() {
    effects::readAhead(kHitSpark);
}

void Combatant::makeHitEffect(float scale) {
    effects::Clip spark = kHitSpark;
    // The factor applies to a copy of the clip: a scale of 2 gives this unit a spark of 0.2 and
    // leaves the shared 0.1 alone.
    spark.scale *= scale;
    m_pHitEffect = effects::show(spark, m_pSprite, onBody({0, 40}));
    m_pHitEffect->setVisible(false);
}

rules::Defender Combatant::asDefender() const {
    return {.hp = m_dHp,
            .maxHp = m_dMaxHp,
            .setUpHp = m_dHpBackup,
            .boss = m_bBoss,
            .dodge = m_fDod,
            .defence = m_fDef,
            .magicDefence = m_fDefMagic,
            .instantKillResistance = m_fDie_Def,
            .criticalResistance = m_fCrt_Def,
            .criticalDamageResistance = m_fCrtDmg_Def,
            .targetPenetration = m_pTargetUnit ? m_pTargetUnit->getPen() : 0,
            .targetMagicPenetration = m_pTargetUnit ? m_pTargetUnit->getPenMagic() : 0,
            .elementAttack = player().getPropertyDamage(m_nProp)};
}

void Combatant::setHit(double damage, C_UNIT* attacker, int) {
    if (ignoresHits()) return;
    // This flash comes before the outcome is known, so it shows even on a miss; LandedBlow waits
    // for damage.
    if (hitProfile_.flash == HitProfile::Flash::EveryBlow) flash();

    const rules::Hit hit =
        rules::resolveBlow(damage, asAttacker(attacker), asDefender(), hitProfile_.rules.blow, chance());
    // A miss shows its label and nothing more: health stays, onHit is not called and the unit does
    // not react.
    if (hit.kind == Kind::Miss) {
        showHitLabels(m_pSprite, hit, m_nProp);
    } else {
        playHitSounds(hit, hitProfile_.blowSound, hitProfile_.blowKillSound);
        suffer(hit, HitSource::Blow);
        if (hitProfile_.flash == HitProfile::Flash::LandedBlow) flash();
        // A unit that has just died must not react, or the hit animation would follow its death.
        if (!dieIfEmptied()) reactToBlow();
    }
    if (hitProfile_.closingSound) playSound(hit_sounds::kClosing);
}

void Combatant::setSkillHit(double damage, int skillIndex, float stunTime, int) {
    if (ignoresHits()) return;
    if (hitProfile_.skillEndsStun) m_bSturn = false;

    const rules::Hit hit = rules::resolveSkill(damage, skillIndex, asDefender(), hitProfile_.rules.skill, chance());
    playHitSounds(hit, hitProfile_.skillSound, hitProfile_.skillKillSound);
    suffer(hit, HitSource::Skill);
    if (!dieIfEmptied()) reactToSkill(skillIndex, stunTime);
}

void Combatant::setTouchHit(double damage) {
    playSound(hit_sounds::kImpact);
    // Unlike blows and skills, a projectile is resolved without chance(), and no flinch or
    // knock-back follows.
    suffer(rules::resolveProjectile(damage, asDefender(), hitProfile_.rules.projectile), HitSource::Projectile);
    refreshHpBar();
    if (!(m_dHp > 0)) setDie();
    showHitEffect();
}

void Combatant::suffer(const rules::Hit& hit, HitSource source) {
    // Health is stored before onHit is called, so an override already sees what is left.
    m_dHp = hit.hpLeft;
    showHitLabels(m_pSprite, hit, m_nProp);
    onHit(hit, source);
}

void Combatant::playHitSounds(const rules::Hit& hit, const HitSound& plain, const HitSound& kill) const {
    const HitSound& sound = hit.kind == Kind::InstantKill ? kill : plain;
    if (sound.impact) playSound(sound.impact);
    if (const char* voice = voiceOf(sound)) playSound(voice);
    // An instant kill adds this sound on top of its own.
    if (hit.kind != Kind::Normal) playSound(hit_sounds::kCritical);
}

const char* Combatant::voiceOf(const HitSound& sound) const {
    // Without a table the cell counts as 0 and the profile's own voice is used. In a table, 0
    // means the same, 1 picks the common cry and other values keep the unit silent.
    switch (sound.voiceTable ? cellInt(*sound.voiceTable, m_nNum, sound.voiceColumn) : 0) {
        case 0: return sound.voice;
        case 1: return hit_sounds::kCry;
        default: return nullptr;
    }
}

bool Combatant::dieIfEmptied() {
    if (m_dHp > 0) return false;
    // Health below zero is raised to 0 before the bar is redrawn, so the bar never sees a negative
    // value here.
    m_dHp = 0;
    refreshHpBar();
    setDie();
    return true;
}

void Combatant::reactToBlow() {
    if (hitProfile_.blowMovesBar) refreshHpBar();
    if (hitProfile_.reaction == HitProfile::Reaction::Monster) {
        // A boss draws from 5 and other units from 2, and a 0 makes them flinch: one blow in five
        // against one in two. A stunned unit keeps its stun animation whatever it draws.
        const bool flinches = chance().below(m_bBoss ? kBossFlinchOdds : kFlinchOdds) == 0;
        if (flinches && !m_bSturn) changeAni(HIT);
    }
    showHitEffect();
}

void Combatant::reactToSkill(int skillIndex, float stunTime) {
    refreshHpBar();
    if (hitProfile_.reaction == HitProfile::Reaction::Hero) {
        changeAni(HIT);
        // Restarting the time gives every skill hit a full HIT state, even when the unit was
        // already in it.
        restartStateTime(HIT);
    } else {
        if (!m_bSturn) changeAni(HIT);
        playSound(hit_sounds::kGrunt);
    }
    // This has to precede knockBack, which runs its push on the same sprite and would be cancelled
    // otherwise. It also drops an earlier push along with its pending recovery.
    m_pSprite->stopAllActions();
    knockBack(skillIndex, stunTime);
    showHitEffect();
}

void Combatant::knockBack(int skillIndex, float stunTime) {
    using rules::KnockBack;
    const KnockBack push = hitProfile_.knockBacks.of(skillIndex);
    if (push.move == KnockBack::Move::None) return;
    // A stun length in the push wins over the skill's: with a stunTime of 2, a push that names 1.5
    // stuns for 1.5, and one that names none for 2. The stun itself starts when the push ends.
    if (push.then == KnockBack::Then::Stun) m_fStateDuration[STURN] = push.stunSeconds.value_or(stunTime);

    const Vec2 from = bodyPosition();
    // A slide keeps the unit's height, while other moves end on the ground.
    const Vec2 to{hitProfile_.knockBacks.destinationX(push, from.x, m_winSize.width),
                  push.move == KnockBack::Move::Slide ? from.y : kGroundY};
    // The callback runs after this function has returned, so it holds copies. The run target is
    // the one from the moment of the hit, even if m_vMoveTarget changes during the push.
    const auto recover = [this, then = push.then, runTarget = m_vMoveTarget] {
        switch (then) {
            case KnockBack::Then::Idle: setIdle(); break;
            case KnockBack::Then::ResumeRun: setRun(runTarget); break;
            case KnockBack::Then::Stun: setSturn(); break;
        }
    };
    m_pSprite->runAction(act::sequence({act::easeOut(act::moveTo(push.seconds, to), 2), act::call(recover)}), kPushTag);
}

void Combatant::flash() {
    m_pSkeleton->setColor(kFlashColor);
    // Timed on the unit: going idle stops the figure's actions, which would leave it grey.
    runAction(act::after(0.05f, [this] { setOriginalColor(); }));
}

void Combatant::showHitEffect() {
    // Units that never called makeHitEffect have no spark to show.
    if (!m_pHitEffect) return;
    m_pHitEffect->setVisible(true);
    m_pHitEffect->setAnimation(0, kHitSpark.animation, false);
}
