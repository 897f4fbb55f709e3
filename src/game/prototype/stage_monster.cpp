/*
 * Builds the stage monster, takes its hits and scatters its loot. Setup derives strength from the
 * player's stage, then a grade multiplies it, dresses the rig and fixes the coin count and gold
 * that the drops later share out. Blows and skills both lower the hp and end in setDie when it
 * runs out, while survivors are pushed, flashed or stunned. Dying drops the loot and may slow the
 * game, and setDead counts the kill and restores the speed.
 */
#include "game/prototype/stage_monster.h"

#include "engine/actions/actions.h"
#include "engine/animation/armature.h"
#include "engine/animation/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_frames.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "engine/widgets/progress_timer.h"
#include "game/core/chance.h"
#include "game/core/format.h"
#include "game/player/data_manager.h"
#include "game/prototype/drops.h"
#include "game/prototype/early_hits.h"
#include "game/ui/sound_manager.h"

namespace early {
namespace {

constexpr Animations kMonsterAnimations = {0, 1, 0, kNoAnimation, 2, 3, 4, 5, 6, kNoAnimation};
constexpr float kRange = 300;
constexpr float kBodyWidening = 100;
constexpr float kBodyScale = 1.25f;
constexpr int kMonsterZ = std::numeric_limits<int>::min() + 100;
constexpr const char* kDiamond = "ui_main_dia.png";
constexpr std::array<const char*, 3> kKeys = {"key_silver.png", "key_gold.png", "key_red.png"};

struct Grade {
    double strength;
    double attack;
    float stunChance;
    int coins;
    /// The spread of the count above them, which later stages widen for the normal and the first boss grade.
    int coinSpread;
    bool spreadGrows;
    double goldFactor;
    float figureScale;
    float figureLift;
    const char* picture;
    const char* bar;
    float barLift;
};

// Indexed by grade: row 0 is the normal monster, rows 1 to 3 the bosses. The array size follows
// kTopGrade, so a new grade needs both a row and a higher kTopGrade.
constexpr std::array<Grade, C_MON_02::kTopGrade + 1> kGrades = {{
    {1, 1, 80, 2, 3, true, 3, 2, 54, "game_mon_%03d.png", "images/bar_hp.png", 50},
    {5, 1.5, 64, 10, 5, true, 10, 2, 100, "game_mon_%03d.png", "images/bar_boss.png", 110},
    {9, 1.75, 56, 12, 10, false, 12, 2, 100, "game_mon_%03d.png", "images/bar_boss.png", 110},
    {12, 2, 40, 15, 10, false, 15, 2.25f, 130, "boss_%03d.png", "images/bar_boss.png", 120},
}};

int gradeOf(int option) {
    // Any other grade would leave it without the bar that every hit fills.
    return option >= 0 && option <= C_MON_02::kTopGrade ? option : 0;
}

}  // namespace

C_MON_02::C_MON_02() : RangedUnit(kMonsterAnimations, {}) {
    m_fStateDuration[ATTACK] = 0.67f;
    m_fStateDuration[RUN] = 0.5f;
    m_fStateDuration[STURN] = 3;
    m_fStateDuration[DIE] = 1;
}

// The order matters: base strength comes first because grade() multiplies it, and the figure must
// exist before grade() scales and dresses it.
void C_MON_02::setUnit(const UnitSetup& setup) {
    takeField(setup);
    m_bDie = false;
    m_fRange = kRange;
    const Rect body{setup.body.origin, {setup.body.size.width + kBodyWidening, setup.body.size.height}};
    makeBody(setup.from, body, 0, kBodyScale);
    m_fRunSpeed = setup.runSpeed * 1.1f;

    const int stage = player().getNowStage();
    const double d = player().getDestMonStage(1.007f);
    const auto s = static_cast<double>(stage);
    // The last factor grows linearly with the stage: it is 1 at stage 1 and 1 + 0.002 * 500 = 2 at
    // stage 501, so the base hp there is 160 * d before the grade multiplies it.
    m_dHp = 80 * d * (1 + 0.002 * (s - 1));
    m_dMp = 20 * d;
    m_dAtkLarge = (0.1 * s + 8 * d) * (1 + 0.001 * (s - 1)) * 0.85;
    m_fSturnRate = 80;
    m_vHome = setup.home + Vec2{50, 0};

    makeFigure("images/armature/mon/", "boss001", {}, 1, false);
    m_pArmature->play(1);
    grade_ = gradeOf(setup.option);
    grade(stage);
    m_pArmature->setLocalZOrder(0);
    setup.layer->addChild(m_pSprite, kMonsterZ);
    makeHitEffect(m_pSprite->getContentSize().centre(), 0.75f);
    // Taken after the grade's multipliers, so that the full values match the strength the monster
    // really starts with.
    m_dMaxHp = m_dHp;
    m_dMaxMp = m_dMp;
}

void C_MON_02::grade(int stage) {
    const Grade& g = kGrades[grade_];
    m_dHp *= g.strength;
    m_dMp *= g.strength;
    m_dAtkLarge *= g.attack;
    m_fSturnRate = g.stunChance;
    // Integer division widens the spread by one per thousand stages: a normal monster at stage
    // 2500 gets 2500 / 1000 + 3 = 5, and so 2 coins plus a draw below 5.
    const int spread = g.spreadGrows ? stage / 1000 + g.coinSpread : g.coinSpread;
    coinCount_ = g.coins + chance().below(spread);
    goldTotal_ = g.goldFactor * player().getDestValue(1.0069f, stage - 1);
    m_bBoss = isBossGrade();

    const Size body = m_pSprite->getContentSize();
    m_pArmature->setScale(g.figureScale);
    m_pArmature->setPosition({body.width / 2, body.height / 2 + g.figureLift});
    // A number beyond the pictures that the pack holds wears the first.
    std::string picture = formatText(g.picture, m_nNum);
    if (!spriteFrames().has(picture)) picture = formatText(g.picture, 1);
    m_pArmature->addDisplay("Layer1", picture, 1, Sampling::Nearest);
    m_pArmature->changeDisplay("Layer1", 1);
    m_pHpBar = makeBar(g.bar, {body.width / 2, body.height + g.barLift}, kTopZ);
}

bool C_MON_02::updateSturnState(float dt) {
    if (stateTimeRunsOut(dt)) setIdle();
    return true;
}

bool C_MON_02::changeAni(State state) {
    EarlyUnit::changeAni(state);
    // Set after the base class has changed the animation, so that the attack ends up with the
    // normal blend whatever that call did.
    if (state == ATTACK && m_pArmature) m_pArmature->setBlend(Blend::Normal);
    return true;
}

void C_MON_02::setHit(double damage, C_UNIT* attacker, int) {
    const Blow blow = monsterBlow(m_dHp, damage, rollsCritical(attacker, chance()));
    m_dHp = blow.hp;
    playSound("sounds/hit1.mp3");
    playSound("sounds/mon_hit2.mp3");
    if (blow.critical) playSound("sounds/mon_hit_critical.mp3");
    refreshHpBar();
    showDamage(blow.shown, blow.critical ? kCriticalNumber : DamageNumber{});
    // Death is settled before the reactions below, so a killing blow neither staggers the monster
    // nor sends it back to idle.
    if (m_dHp <= 0) {
        m_dHp = 0;
        return setDie();
    }
    // Two separate draws: this one, 1 in 5 for a boss and 1 in 2 otherwise, only plays the hit
    // animation. The next, 1 in 50 or 1 in 10, really enters the hit state and throws the monster
    // back.
    if (chance().below(isBossGrade() ? 5 : 2) == 0) changeAni(HIT);
    if (chance().below(isBossGrade() ? 50 : 10) == 0) {
        changeState(HIT);
        // The running movement has to stop first, or it would go on moving the sprite during the
        // throw. The throw ends by itself in idle, from where the monster runs home again.
        m_pSprite->stopAllActions();
        const Vec2 at = m_pSprite->getPosition();
        m_pSprite->runAction(
            act::sequence({act::easeOut(act::moveTo(0.2f, at + Vec2{200, 0}), 3), act::call([this] { setIdle(); })}));
    }
    flash();
    sparkHit();
}

void C_MON_02::setSkillHit(double damage, int skillIndex, float, int) {
    const bool killed = loseHp(damage);
    showDamage(damage, {});
    // Unlike a blow, a skill leaves the hp where it fell.
    if (killed) return setDie();
    reactToSkill(pushFor(skillIndex), kLineY);
}

// Chooses the reaction by skill. The x values are absolute positions, so each is built from where
// the body stands now.
Push C_MON_02::pushFor(int skillIndex) {
    const float x = bodyPosition().x;
    switch (skillIndex) {
        case 2:
            // Skill 2 drives the monster back only while it is less than 50 beyond the right edge;
            // past that it hops on the spot. From x = 400 with a draw of 20, it lands at 470, then
            // 500, then 480.
            if (x < m_winSize.width + 50) {
                const float to = x + 50 + static_cast<float>(chance().below(50));
                return {.hops = {{0.5f, to, 120}, {0.3f, to + 30, 50}, {0.1f, to + 10, 20}}};
            }
            return {.hops = {{0.5f, x, 120}, {0.3f, x, 50}, {0.1f, x, 20}}};
        case 6:
            // The grade sets the odds: a rate of 80 for the normal monster stuns on draws 0 to 79,
            // while the top grade's 40 stuns half as often. A failed draw gives a plain slide of
            // 70.
            if (static_cast<float>(chance().below(100)) < m_fSturnRate) {
                m_bSturn = true;
                // For good: each stun of this monster lasts longer than the last.
                m_fStateDuration[STURN] += 0.01f * static_cast<float>(player().getSkillLv(5));
                const float to = x + 50 + static_cast<float>(chance().below(100));
                return {.hops = {{0.5f, to, 100}, {0.3f, to, 50}, {0.1f, to, 15}}, .then = Push::Then::Stun};
            }
            return {.slideX = x + 70};
        case 7: return {.slideX = x < m_winSize.width ? x + 50 : x, .slideSeconds = 0.2f};
        default: return {.slideX = x + 20};
    }
}

void C_MON_02::setDie() {
    // When the state table refuses the change, nothing below runs, so no loot falls and the game
    // speed stays as it is.
    if (!mayEnter(DIE)) return;
    changeState(DIE);
    m_bDie = true;
    m_pTargetUnit = nullptr;
    const int stage = player().getNowStage();
    burst();
    dropCoins(stage);
    dropDiamonds(stage);
    dropKey(stage);
    // Slow motion while a boss falls.
    director().setTimeScale(isBossGrade() ? 0.4f : 1);
    playSound(isBossGrade() ? "sounds/coins.mp3" : "sounds/coin3.mp3");
}

void C_MON_02::burst() {
    // Battery saving leaves out only the boss's particles; the burst below plays for every grade.
    if (isBossGrade() && !player().getIsBatterySaving()) {
        auto* finish = ParticleSystem::create("images/effects/particle_finish01.plist");
        finish->setDuration(0.8f);
        finish->setAutoRemoveOnFinish(true);
        finish->setPosition(m_pBgLayer->getContentSize().centre() + Vec2{0, 50});
        m_pBgLayer->addChild(finish, kTopZ);
    }
    burst_ = Armature::create("pung");
    burst_->setPosition(m_pSprite->getPosition());
    burst_->setSpeedScale(0.4f);
    burst_->setScale(isBossGrade() ? 4 : 2);
    burst_->play(0, 0);
    m_pBgLayer->addChild(burst_, kTopZ);
}

void C_MON_02::dropCoins(int) {
    const float groundY = isBossGrade() ? 282 : 276;
    const Vec2 bar{m_winSize.width / 2 - 150, m_winSize.height - 40};
    for (int i = 0; i < coinCount_; ++i) {
        const float x = bodyPosition().x - 50 + static_cast<float>(chance().below(100));
        // Each coin carries an equal share: a total of 300 in 6 coins pays 50 apiece. The loop
        // does not run at a count of zero, so the division is never reached with it.
        scatter(m_pBgLayer, {.kind = Drop::Kind::Gold, .amount = goldTotal_ / coinCount_},
                {.picture = "ui_main_gold.png", .from = {x, groundY}, .scale = isBossGrade() ? 1.f : 0.75f, .to = bar});
    }
}

void C_MON_02::dropDiamonds(int stage) {
    int count = 0;
    if (!isBossGrade()) {
        // A normal monster drops one diamond in 1 of 200 falls. A boss on each hundredth stage
        // drops at least one, and 2 to 4 in 1 of 5 falls; on other stages it drops 1 or 2 in 1 of
        // 20.
        count = chance().below(200) == 0 ? 1 : 0;
    } else if (stage % 100 == 0) {
        count = chance().below(5) == 0 ? 2 + chance().below(3) : 1;
    } else {
        count = chance().below(20) == 0 ? 1 + chance().below(2) : 0;
    }
    const float groundY = isBossGrade() ? 282 : 276;
    for (int i = 0; i < count; ++i) {
        const float x = bodyPosition().x - 50 + static_cast<float>(chance().below(100));
        scatter(m_pBgLayer, {.kind = Drop::Kind::Dia},
                {.picture = kDiamond,
                 .from = {x, groundY},
                 .scale = isBossGrade() ? 1.f : 0.75f,
                 .to = {m_winSize.width / 2 + 86, m_winSize.height - 40},
                 .seconds = 1});
    }
}

void C_MON_02::dropKey(int stage) {
    if (stage <= 100) return;
    // Drawn before it is known whether a key falls, so keyKind_ can change without a drop. It
    // picks the picture, the payment and the landing place alike.
    keyKind_ = chance().below(3);
    // Outside the first hundred stages, a normal monster drops a key 1 time in 200. A boss is
    // certain to on each hundredth stage and does so 1 time in 5 on the others.
    const bool drops = !isBossGrade() ? chance().below(200) == 0 : stage % 100 == 0 || chance().below(5) == 0;
    if (!drops) return;
    const float x = bodyPosition().x - 50 + static_cast<float>(chance().below(100));
    scatter(m_pBgLayer, {.kind = Drop::Kind::Key, .key = keyKind_},
            {.picture = kKeys[keyKind_],
             .from = {x, isBossGrade() ? 282.f : 276.f},
             .scale = 4,
             .to = {m_winSize.width / 2 + 100 + 50 * static_cast<float>(keyKind_), m_winSize.height - 80},
             .seconds = 1.5f,
             .aliased = true});
    playSound("sounds/getitem.mp3");
}

void C_MON_02::addGold() const {
    // Pays the share of a single coin, not the total. It needs setUnit to have run, since the coin
    // count is zero until then.
    pay({.kind = Drop::Kind::Gold, .amount = goldTotal_ / coinCount_});
}

void C_MON_02::addGem() const {
    player().setGemEa(gemKind_, 1);
    playSound("sounds/ef_getgold.mp3");
}

bool C_MON_02::setDead() {
    // The kill is counted only when the state is really entered, so a refused call adds nothing.
    if (!tryEnter(DEAD)) return false;
    player().setDeadMonEa(1);
    // Undoes the slow motion that a boss's fall set in setDie; without it the whole game would
    // stay at 0.4 speed.
    director().setTimeScale(1);
    return true;
}

}  // namespace early
