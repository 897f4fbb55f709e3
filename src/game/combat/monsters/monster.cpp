/*
 * Carries a monster from set-up through its attacks to its death, with gaps that subclasses fill.
 * setUp asks them for stats and a figure, then adds gauges and effects around those. Each attack
 * draws its own length, and its timing record decides when the blow lands and which sound is
 * heard. Death happens in two steps: onDie hides the gauges, throws the coins and pays the
 * rewards, and onDead later counts the kill and restores the battle's speed.
 */
#include "game/combat/monsters/monster.h"

#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "game/combat/effects.h"
#include "game/combat/units/unit_manager.h"
#include "game/core/chance.h"
#include "game/player/data_manager.h"
#include "game/ui/builders.h"
#include "game/ui/sound_manager.h"

namespace {

constexpr Vec2 kFeet{0, -30};
constexpr float kSlowMotion = 0.4f;
constexpr effects::Clip kLastBreath{.skeleton = effects::kSmoke, .scale = 0.15f};
constexpr effects::Burst kFinish{.file = "images/effects/particle_finish01.plist", .seconds = 0.8f};

/// A battle that keeps to real time stays there whatever the game speed.
float battlePace() {
    return units().pace().value_or(player().getGameSpeed());
}

}  // namespace

Monster::Monster(const HitProfile& profile, const AttackTiming& timing) : Combatant(profile), timing_(timing) {
    m_fStateDuration[ATTACK] = 2;
    m_fStateDuration[STURN] = 5;
}

void Monster::setUp(const UnitSetup& setup) {
    // The order matters: rollStats may read m_bBoss and sets the element that the gauge icon
    // needs, and dress must make the figure before makeGauges hangs the icon on it.
    m_bBoss = setup.option != 0;
    takeStats(rollStats());
    // The draw is at least 5, so the division of the gold in onDie never meets a zero.
    m_nGoldCoins = chance().between(5, 10);
    dress();
    makeGauges();
    joinLayer(kBottomZ + 100);
    makeHitEffect(sparkScale());
}

void Monster::takeStats(const MonsterStats& stats) {
    m_dHp = stats.hp;
    m_dMp = stats.mp;
    m_dAtkSmall = stats.minAttack;
    m_dAtkLarge = stats.maxAttack;
    m_dAtkMagic = stats.magicAttack;
    m_fDef = stats.defence;
    m_fPen = stats.penetration;
    m_fDefMagic = stats.magicDefence;
    m_fPenMagic = stats.magicPenetration;
    m_fCrt = stats.critical;
    m_fCrtDmg = stats.criticalDamage;
    m_fAcc = stats.accuracy;
    m_fDod = stats.dodge;
    m_fCrt_Def = stats.criticalResistance;
    m_fCrtDmg_Def = stats.criticalDamageResistance;
    m_fDie_Def = stats.instantKillResistance;
    m_dGold = stats.gold;
    keepAsSetUpStats();
    // Maxima supplied by the stats are written after keepAsSetUpStats, so they have the last word
    // on these two fields.
    if (stats.maxHp) m_dMaxHp = *stats.maxHp;
    if (stats.maxMp) m_dMaxMp = *stats.maxMp;
}

void Monster::wear(const std::string& dataFile, const std::string& atlasFile, float scale) {
    makeFigure(dataFile, atlasFile, scale, kFeet, 1);
}

void Monster::makeGauges() {
    const GaugeLook look = gaugeLook();
    makeHpBar(look.gauge, kTopZ);
    m_pHpBarBg->setScale(look.gaugeScale);
    m_pHpBar->setScale(look.gaugeScale);
    labelGauge();
    const std::string element = formatText("monster_property_%02d.png", m_nProp);
    m_pPropIcon = ui::sprite(element).at(onBody(look.icon)).scale(look.iconScale).onTop().addTo(m_pSprite);
}

void Monster::labelGauge() {
    makeLevelLabel(-14);
}

bool Monster::changeAni(State state) {
    play(poseFor(state));
    if (state == ATTACK && !timing_.swingSoundAfter) playSound(timing_.cry);
    return true;
}

Pose Monster::poseFor(State state) const {
    switch (state) {
        case IDLE: return {"idle", true, 2};
        case WALK: return {"walk", true, 2};
        case RUN: return {"run", true, 2};
        case ATTACK:
        case SKILL_ATTACK: return {"attack", true};
        case HIT: return {"hit", true};
        case STURN: return {"sturn", true, 2};
        case DIE: return {"die"};
        default: return {};
    }
}

bool Monster::setAttack(C_UNIT* unit) {
    if (!mayEnter(ATTACK)) return false;
    // With 12 extra tenths an attack lasts from 1 to 2.2 seconds; a draw of 7 gives 1.7. The check
    // above comes first, so a refused attack neither draws nor changes the length.
    m_fStateDuration[ATTACK] = static_cast<float>(chance().between(0, timing_.extraTenths)) * 0.1f + 1;
    return Combatant::setAttack(unit);
}

void Monster::armAttack() {
    // The default of 0.55 seconds falls within even the shortest attack, which lasts one second.
    m_fHitTime = timing_.blowLandsAfter;
    if (timing_.swingSoundAfter) m_fSoundTime = *timing_.swingSoundAfter;
}

void Monster::playAttackSound() {
    if (timing_.swingSoundAfter) playSound("sounds/attack.mp3");
}

void Monster::finishAttack() {
    if (m_pTargetUnit) {
        setRun(m_vHome);
    } else {
        setIdle();
    }
}

DropSite Monster::dropSite() const {
    return {.layer = m_pBgLayer, .x = bodyPosition().x, .elite = m_bBoss};
}

void Monster::dieTurningFoeAway() {
    // Kept before setDie, which may change the target. Only a foe still aiming at this monster is
    // turned away, and only if the death took hold.
    C_UNIT* foe = m_pTargetUnit;
    Combatant::setDie();
    if (m_bDie && foe && foe->getTargetUnit() == this) foe->setTargetUnit(nullptr);
}

void Monster::onDie() {
    m_pHpBarBg->setVisible(false);
    m_pHpBar->setVisible(false);
    m_pPropIcon->setVisible(false);
    effects::show(kLastBreath, m_pSprite, onBody(kFeet));
    showFinish();

    // The gold is split evenly: 1000 over 8 coins makes each worth 125.
    pickups::launch(dropSite(), pickups::Kind::Coin, m_nGoldCoins, m_dGold / m_nGoldCoins);
    payRewards({dropSite(), tableRow()});
}

void Monster::readAheadBossFinish() {
    effects::readAhead(kFinish);
}

void Monster::showFinish() {
    if (m_bBoss) effects::emit(kFinish, m_pBgLayer, m_pBgLayer->getContentSize().centre() + Vec2{0, 50});
    // At game speed 2 an elite's fall runs at 2 * 0.4 = 0.8 until endSlowMotion restores the pace.
    director().setTimeScale(battlePace() * (m_bBoss ? kSlowMotion : 1));
}

void Monster::onDead() {
    player().setDeadMonEa(1);
    endSlowMotion();
}

void Monster::endSlowMotion() {
    director().setTimeScale(battlePace());
}
