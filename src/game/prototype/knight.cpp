/*
 * Turns the held document's levels into a fighting unit and runs it state by state. setUnit must
 * come first: it builds the body, takes the stats, dresses the figure and hangs the bars that
 * later methods use. From then on idle leads to a run home, a run that meets a hero leads to
 * setTarget, and setAttack starts a blow that swing lands partway through the attack state.
 * Casting branches off the attack state, through volleyOf for the shape of the cast and
 * castEffects for its effects. KnightLook holds the differences between the two kinds of unit, so
 * the methods branch on look_ and not on the class.
 */
#include "game/prototype/knight.h"

#include "engine/actions/actions.h"
#include "engine/animation/armature.h"
#include "engine/animation/armature_store.h"
#include "engine/animation/particle_system.h"
#include "engine/files/file_system.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_frames.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "engine/widgets/progress_timer.h"
#include "game/combat/skills/skill_manager.h"
#include "game/combat/units/unit_manager.h"
#include "game/core/chance.h"
#include "game/core/format.h"
#include "game/online/server_data_manager.h"
#include "game/player/data_manager.h"
#include "game/prototype/drops.h"
#include "game/prototype/held_knight.h"
#include "game/ui/sound_manager.h"

namespace early {
namespace {

// changeAni adds a draw below kSwingAnimations to the ATTACK entry, so that many animations in a
// row must be swings from there on.
constexpr Animations kKnightAnimations = {0, 1, 2, kNoAnimation, 3, 6, 7, 8, 9, kNoAnimation};
// Seconds between two tries to cast; the first comes sooner, as skillTimer_ starts at 1.
constexpr float kSkillTries = 3;
// Draws run from 0 to 7, the indices that volleyOf knows. A higher bound would draw skills that
// cast nothing.
constexpr int kAutoSkills = 8;
constexpr float kSkillPointY = 260;
constexpr float kHopHeight = 200;
constexpr int kGemOdds = 200;
constexpr const char* kKnightsFolder = "images/armature/hero/";

// Builds the same path that dress leads to, so 7 asks for
// images/armature/hero/knights007/knights007.ExportJson.
bool knightPacked(int number) {
    const std::string name = formatText("knights%03d", number);
    return files::exists(kKnightsFolder + name + "/" + name + ".ExportJson");
}

// Asks the loaded sprite frames and not the disk, so the sheet with the swords has to be loaded
// before setUnit runs.
bool weaponPacked(int number) {
    return spriteFrames().has(formatText("weapon_%03d.png", number));
}

/// A skill's effects: how many, where each lands and when.
struct Volley {
    int count = 1;
    // Added to x for each further effect; 0 drops them all on one spot.
    float step = 0;
    // Seconds that each effect waits after the one before it; the first has no delay.
    float delayStep = 0;
    Vec2 onTarget;
    Vec2 alone;
    // When false the cast leaves the state as it is, so an attack under way simply goes on.
    bool entersSkillAttack = true;
    bool hops = true;
};

/// x stands for the caster's own x, and a target's x replaces it where there is one. None for an index that casts
/// nothing.
std::optional<Volley> volleyOf(int skillIndex) {
    // Levels act through whole division: skill 1 at level 120 gives 120 / 50 + 7 = 9 effects, and
    // at level 149 still 9.
    const auto level = [](int skill) { return player().getSkillLv(skill); };
    switch (skillIndex) {
        case 0: return Volley{.count = 3, .step = -100, .delayStep = 0.25f, .alone = {-100, 0}};
        case 1: return Volley{.count = level(1) / 50 + 7, .delayStep = 0.1f, .alone = {200, 0}};
        case 2: return Volley{.count = level(2) / 100 + 3, .step = -60, .delayStep = 0.25f, .alone = {100, 0}};
        case 3: return Volley{.onTarget = {100, 0}, .alone = {100, 0}, .entersSkillAttack = false, .hops = false};
        case 4: return Volley{.count = level(4) / 30 + 10, .delayStep = 0.15f, .alone = {200, 0}};
        case 5: return Volley{};
        case 6:
            return Volley{.count = level(6) / 100 + 4, .delayStep = 0.2f, .onTarget = {-150, 0}, .alone = {-150, 0}};
        case 7: return Volley{.hops = false};
        default: return std::nullopt;
    }
}

/// Skills 3, 5, 6 and 7 aim at the caster whether or not it has a target.
bool aimsAtTarget(int skillIndex) {
    return skillIndex == 0 || skillIndex == 1 || skillIndex == 2 || skillIndex == 4;
}

}  // namespace

// The attack's duration is not set here, because it follows from the attack speed that takeStats
// reads.
EarlyKnight::EarlyKnight(const KnightLook& look) : EarlyUnit(kKnightAnimations), look_(look) {
    m_fStateDuration[STURN] = look.stunSeconds;
    m_fStateDuration[DIE] = 1;
}

// The order matters: dress reads the size of the body's sprite, and the sword and the hidden bone
// need the armature that dress makes.
void EarlyKnight::setUnit(const UnitSetup& setup) {
    takeField(setup);
    m_bDie = false;
    m_nUnitType = look_.unitType;
    makeBody(setup.from, setup.body, 0, 1);
    takeStats();

    const JsonReader held = gameServer().getJsonRoot();
    // Armour level 25 gives (25 - 1) / 10 + 1 = 3, hence knights003 if it is packed and knights001
    // if not. A fixed figure skips that check.
    dress(look_.fixedFigure ? look_.fixedFigure
                            : formatText("knights%03d", packedOrFirst(knightLook(held), 1, knightPacked)));
    // Weapon levels step one earlier than armour: level 10 already gives 10 / 10 + 1 = 2, while
    // armour level 10 still gives 1.
    const int weapon = packedOrFirst(knightWeapon(held), 1, weaponPacked);
    // The picture is added at display index 1 and then selected by that index, so the two numbers
    // must agree.
    m_pArmature->addDisplay("sword", formatText("weapon_%03d.png", weapon), 1);
    m_pArmature->changeDisplay("sword", 1);
    setup.layer->addChild(m_pSprite, kTopZ);

    const Size body = m_pSprite->getContentSize();
    m_pHpBar = makeBar("images/bar_hp.png", {body.width / 2 - 10, body.height / 2 + look_.hpBarLift});
    if (look_.showsBars) {
        m_pMpBar = makeBar("images/bar_mp.png", {body.width / 2 - 10, body.height / 2 + 84});
    } else {
        // The hp bar is made in either case and only hidden here, while the mp bar is not made at
        // all.
        m_pHpBar->setVisible(false);
    }
    if (look_.castsShadow && !player().getIsBatterySaving()) {
        auto* shadow = ParticleSystem::create("images/effects/particle_shadow.plist");
        shadow->setScale(0.75f);
        shadow->setPosition({body.width / 2, 0});
        shadow->setAutoRemoveOnFinish(true);
        m_pSprite->addChild(shadow, kTopZ);
    }
    makeHitEffect(body.centre(), 1);
    makeTextBox({body.width / 2, body.height + 50});
    m_pArmature->setBoneOpacity("bg", 0);
    m_fSturnRate = look_.stunChance;
    // In a window 1280 wide the knight's limit is 1280 * 0.5 + 100 = 740, and the copy's is the
    // full 1280.
    pushLimit_ = m_winSize.width * look_.pushLimitShare + look_.pushLimitMargin;
}

// Current and maximum values are set together, so the unit starts full. Calling this again in a
// fight would heal it and refill its mana.
void EarlyKnight::takeStats() {
    const KnightStats stats = knightStats(gameServer().getJsonRoot());
    m_dHp = m_dMaxHp = stats.hp;
    m_dMp = m_dMaxMp = stats.mp;
    m_dAtkLarge = m_dAtkLargeBackup = stats.attack;
    m_fDef = stats.defence;
    m_fCrt = stats.critical;
    m_fLuckey = stats.luck;
    m_fCoolTimeDown = stats.coolTimeDown;
    m_fAttackSpeed = stats.attackSpeed;
    m_dSkillMp = stats.skillMp;
    m_fCoolTime = stats.coolTime;
    // A smaller attack speed means a faster attack: 1 gives 0.333 seconds and 0.9 gives about 0.3.
    // setAttack scales its hit time by the same figure, which keeps the blow near the middle.
    m_fStateDuration[ATTACK] = stats.attackSpeed * 0.333f;
    m_fHpRegenPeriod = m_fHpRegenTime = 6;
    // The factor is a share of the full hp: with 200 hp and no stone or trinket levels this is 200
    // * 0.02 = 4.
    m_fHpRegen = static_cast<float>(stats.hp * stats.hpRegenFactor);
    m_fMpRegenPeriod = m_fMpRegenTime = 0.5f;
    m_fMpRegen = static_cast<float>(stats.mp * stats.mpRegenFactor);
}

void EarlyKnight::dress(const std::string& figure) {
    const Size body = m_pSprite->getContentSize();
    makeFigure(kKnightsFolder, figure, {body.width / 2 - 10, body.height / 2 - 50}, 0.75f, true);
    m_pArmature->play(1);
}

bool EarlyKnight::update1(float dt) {
    if (look_.regenerates) setRevival(dt);
    return C_UNIT::update1(dt);
}

// Idle is only passed through: the first update in it sends the unit running again.
bool EarlyKnight::updateIdleState(float) {
    setRun(m_vHome);
    return true;
}

// Takes one step per update: find a target, drop a dead one, stop at one it touches, or look again
// for the nearest. A target found in this update is tested for touch in the next, at the earliest.
bool EarlyKnight::updateRunState(float) {
    if (!m_pTargetUnit) {
        m_pTargetUnit = units().getNearHero();
    } else if (m_pTargetUnit->isDie()) {
        m_pTargetUnit = nullptr;
    } else if (m_pTargetUnit->getSprite()->getBoundingBox().intersects(m_pSprite->getBoundingBox())) {
        // Ends the sprite's running actions before the target is handed over, or a move still
        // under way would carry the unit on.
        m_pSprite->stopAllActions();
        setTarget(m_pTargetUnit);
    } else {
        m_pTargetUnit = units().getNearHero();
    }
    return true;
}

bool EarlyKnight::updateAttackState(float dt) {
    if (look_.castsByItself) {
        skillTimer_ -= dt;
        if (skillTimer_ <= 0) {
            // Set back before the mana is checked, so a try that fails for want of mana also waits
            // the full three seconds.
            skillTimer_ = kSkillTries;
            const int skill = chance().below(kAutoSkills);
            if (m_dMp - m_dSkillMp[skill] >= 0) setSkillAttack(m_pBgLayer, skill, 1);
        }
    }
    // A blow already on its way still lands in the frame of a cast.
    swing(dt);
    return true;
}

// Runs two clocks, one to the blow and one to the end of the attack. The blow is handled first, so
// a long frame that passes both still lands it before the state changes.
void EarlyKnight::swing(float dt) {
    m_fStateTime -= dt;
    if (m_bHitPending) {
        m_fHitTime -= dt;
        if (m_fHitTime < 0) {
            // The target is not asked again: a blow that was on its way lands on a falling target too.
            if (m_pTargetUnit) {
                m_pTargetUnit->setHit(m_pTargetUnit->isSmall() ? m_dAtkSmall : m_dAtkLarge, this, 0);
            } else {
                changeState(IDLE);
            }
            // Cleared whether or not there was a target, so one setAttack lands at most one blow.
            m_bHitPending = false;
            m_fHitTime = 0;
        }
    }
    if (m_fStateTime < 0) {
        m_fStateTime = 0;
        // With a target the unit goes back to running, where updateRunState checks whether it is
        // dead or in reach; without one it idles.
        m_pTargetUnit ? setRun(m_vHome) : setIdle();
    }
}

bool EarlyKnight::updateSkillAttackState(float dt) {
    endSkillAttack(dt);
    return true;
}

bool EarlyKnight::updateSturnState(float dt) {
    endStun(dt);
    return true;
}

// The base class goes first, then the random swing and its speed. The speed is read from the
// document at each attack, so stat level 100 alone gives 1.5 + 0.05 = 1.55.
bool EarlyKnight::changeAni(State state) {
    EarlyUnit::changeAni(state);
    if (!m_pArmature) return true;
    if (state == ATTACK) {
        m_pArmature->play(animations_[ATTACK] + chance().below(kSwingAnimations));
        m_pArmature->setSpeedScale(swingAnimationSpeed(gameServer().getJsonRoot()));
    }
    showPose(state, look_.speaks);
    return true;
}

// The state is entered before anything is written, so a refused attack leaves the earlier target
// and any pending blow untouched.
bool EarlyKnight::setAttack(C_UNIT* target) {
    if (!tryEnter(ATTACK)) return false;
    m_fHitTime = m_fAttackSpeed * 0.166f;
    m_pTargetUnit = target;
    m_bHitPending = true;
    return true;
}

// Enters the state alone: it casts no effects, spends no mana and ignores the target.
void EarlyKnight::setSkillAttack(C_UNIT*) {
    tryEnter(SKILL_ATTACK);
}

// Both refusals come before the mana is spent, so a cast that the state forbids or an unknown
// index costs nothing. The second also keeps the index within m_dSkillMp.
void EarlyKnight::setSkillAttack(Layer* layer, int skillIndex, float attack) {
    if (!mayEnter(SKILL_ATTACK)) return;
    const std::optional<Volley> volley = volleyOf(skillIndex);
    if (!volley) return;
    // The automatic caster asks for the mana first; another caller casts all the same.
    if (m_dMp >= m_dSkillMp[skillIndex]) {
        m_dMp -= m_dSkillMp[skillIndex];
        refreshMpBar();
    }
    if (skillIndex == 6) {
        flyDragon();
        playSound("sounds/dragon.mp3");
    }
    if (volley->entersSkillAttack) changeState(SKILL_ATTACK);
    castEffects(layer, skillIndex, attack);
    // The jump ends where it starts, so the unit hops on the spot.
    if (volley->hops) m_pSprite->runAction(act::jumpTo(0.2f, m_pSprite->getPosition(), kHopHeight, 1));
}

// Call it only with an index that volleyOf knows, since the result is used unchecked. Skill 2 at
// level 250 with a target at x 400 gives 250 / 100 + 3 = 5 effects, at 400, 340, 280, 220 and 160,
// the last one second after the first.
void EarlyKnight::castEffects(Layer* layer, int skillIndex, float attack) {
    const Volley volley = *volleyOf(skillIndex);
    const float x = bodyPosition().x;
    const bool onTarget = m_pTargetUnit && aimsAtTarget(skillIndex);
    const float from = onTarget ? m_pTargetUnit->bodyPosition().x + volley.onTarget.x : x + volley.alone.x;
    for (int i = 0; i < volley.count; ++i) {
        const auto n = static_cast<float>(i);
        heroSkills().createSkill(layer, skillIndex, {from + volley.step * n, kSkillPointY}, attack,
                                 volley.delayStep * n, SkillSide::Opponent, 0);
    }
}

void EarlyKnight::flyDragon() {
    // The armature's files are registered first, because create looks it up by name.
    armatures().add("images/armature/dragon/dragon0.png", "images/armature/dragon/dragon0.plist",
                    "images/armature/dragon/dragon.ExportJson");
    const Vec2 centre = m_pBgLayer->getContentSize().centre();
    auto* dragon = Armature::create("dragon");
    dragon->setPosition(centre + Vec2{550, 170});
    dragon->play(1);
    dragon->setScale(look_.mirrorsDragon ? -1.25f : 1.25f, 1.25f);
    m_pBgLayer->addChild(dragon);
    // Gone once it has flown off, or every cast would leave one more beyond the edge.
    dragon->runAction(
        act::sequence({act::delay(1.2f), act::moveTo(1.3f, centre + Vec2{450, 170}),
                       act::moveTo(1, {-2 * m_pBgLayer->getContentSize().width, centre.y + 470}), act::removeSelf()}));
}

// A death that the state refuses returns before the burst and the reward, so neither comes twice.
void EarlyKnight::setDie() {
    if (!mayEnter(DIE)) return;
    // The copy is gone at once, leaving only its burst.
    if (!look_.diesWithRewards) {
        m_pSprite->setVisible(false);
        m_pSprite->setOpacity(0);
    }
    burst_ = Armature::create("pung");
    burst_->setPosition(m_pSprite->getPosition());
    burst_->setSpeedScale(0.4f);
    burst_->setScale(2);
    burst_->play(0, 0);
    // Hung on the layer and not on the sprite, which the copy has just hidden.
    m_pBgLayer->addChild(burst_, kTopZ);
    changeState(DIE);
    m_bDie = true;
    m_pTargetUnit = nullptr;
    if (!look_.diesWithRewards) return;
    if (chance().below(kGemOdds) == 0) dropGem();
    // Puts the game back to normal speed; setDead does so too, and there for either kind of unit.
    director().setTimeScale(1);
    playSound("sounds/coin3.mp3");
}

void EarlyKnight::addDia() const {
    pay({.kind = Drop::Kind::Dia});
}

void EarlyKnight::addGold() const {
    // The test guards the division: with no coins there is no share to pay. A pool of 100 over 5
    // coins would pay 20.
    if (coinCount_ > 0) pay({.kind = Drop::Kind::Gold, .amount = goldPool_ / coinCount_});
}

void EarlyKnight::dropGem() {
    // Starts from 50 left of the body to 49 right of it.
    const float x = bodyPosition().x - 50 + static_cast<float>(chance().below(100));
    scatter(m_pBgLayer, {.kind = Drop::Kind::Dia},
            {.picture = "ui_main_dia.png",
             .from = {x, 276},
             .to = {m_winSize.width / 2 + 86, m_winSize.height - 40},
             .seconds = 1});
}

bool EarlyKnight::setDead() {
    if (!tryEnter(DEAD)) return false;
    director().setTimeScale(1);
    return true;
}

void EarlyKnight::setHit(double damage, C_UNIT* attacker, int) {
    takeKnightBlow(damage, attacker);
}

// The number is shown before the death is handled, so a killing hit shows one too. Death returns
// early, which spares a dead unit the push and the stun.
void EarlyKnight::setSkillHit(double damage, int skillIndex, float, int) {
    const bool killed = loseHp(damage);
    showDamage(damage, {.linger = 0.3f});
    if (killed) {
        m_dHp = 0;
        return setDie();
    }
    reactToSkill(pushFor(skillIndex), kLineY);
}

// Not a plain lookup: skill 6 can mark the unit as stunned and lengthen its stuns, so call it once
// per hit.
Push EarlyKnight::pushFor(int skillIndex) {
    const float x = bodyPosition().x;
    const auto whole = static_cast<float>(static_cast<int>(x));
    switch (skillIndex) {
        case 2:
            if (x < pushLimit_) {
                // From x 300.7 and a draw of 12 the hops go to 300 + 40 + 12 = 352, on to 382 and
                // back to 362.
                const float to = whole + 40 + static_cast<float>(chance().below(30));
                return {.hops = {{0.5f, to, 100}, {0.3f, to + 30, 40}, {0.1f, to + 10, 15}}};
            }
            return {.hops = {{0.5f, x, 120}, {0.3f, x, 50}, {0.1f, x, 20}}};
        case 6:
            // Draws run from 0 to 99, so the knight's chance of 100 stuns on every such hit and
            // the copy's 0 on none.
            if (static_cast<float>(chance().below(100)) < m_fSturnRate) {
                // Level 50 of skill 5 adds 0.5 seconds, so the knight's 3 become 3.5, and 4 at the
                // next stun.
                m_bSturn = true;
                // For good: every later stun of this unit lasts longer.
                m_fStateDuration[STURN] += static_cast<float>(player().getSkillLv(5)) * 0.01f;
                const float to = x < m_winSize.width / 2 + 50 ? whole + 50 : whole;
                return {.hops = {{0.5f, to, 100}, {0.3f, to, 50}, {0.1f, to, 15}}, .then = Push::Then::Stun};
            }
            return {.slideX = x + 20};
        case 7:
            return {
                .slideX = x < pushLimit_ ? x + 50 : x, .slideSeconds = 0.2f, .slideEase = look_.easesSkill7 ? 2.f : 0};
        default: return {.slideX = x + 20};
    }
}

void EarlyKnight::setTouchHit(double damage) {
    takeShot(damage);
}

}  // namespace early
