/*
 * Turns a BossKind record and a table row into a fighting boss: the row gives level, element,
 * stats and skeleton, and the record says how this kind looks, behaves and pays. From its idle
 * state the boss calls decide, which runs toward its home, engages the target or casts its
 * element's skill. An idle frame at half health or below also sets off the special skill. The
 * element in m_nProp, read by rollStats, steers both skills, the gem it leaves and what dress
 * reads ahead.
 */
#include "game/combat/monsters/boss_monster.h"

#include "engine/animation/skeleton_data.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "game/combat/effects.h"
#include "game/combat/monsters/item_drop.h"
#include "game/combat/monsters/monster_columns.h"
#include "game/combat/skills/skill_manager.h"
#include "game/combat/units/hero_like.h"
#include "game/combat/units/unit_manager.h"
#include "game/core/chance.h"
#include "game/core/name_info.h"
#include "game/items/item_manager.h"
#include "game/player/data_manager.h"
#include "game/ui/sound_manager.h"

namespace {

using enum NAMEINFO::E_ELEMENT;

constexpr float kSecondsBetweenTosses = 2;
constexpr int kStrikesPerSkill = 5;
constexpr int kTauntsPerBoss = 3;
constexpr float kDifficultyBonus = 0.2f;
constexpr float kRestlessStunSeconds = 3;

constexpr rules::Odds kBossDiamondChance{BossColumn::DiamondChance, rules::kPerCent};
constexpr rules::Odds kBossItemChance{BossColumn::ItemChance, rules::kPerCent};
constexpr ItemDropStyle kBossItemDrop{.spread = 20};
constexpr rules::Odds kBossRollChance{BossColumn::EnhanceRollChance, rules::kPerMille};

// Empty for a deliberate boss, which leaves the usual stun alone. The hit profile and the state's
// duration both take their value from here, so that they agree.
std::optional<float> stunOf(const BossKind& kind) {
    if (kind.temper == BossKind::Temper::Restless) return kRestlessStunSeconds;
    return std::nullopt;
}

// Relies on fire being the lowest and light the highest of the element values.
bool isElement(int kind) {
    return kind >= kElementFire && kind <= kElementLight;
}

}  // namespace

BossMonster::BossMonster(const BossKind& kind)
    : BossMonster(kind, hit_profiles::bossBattle(kind.table, stunOf(kind))) {}

// The base is built before kind_, so it has to take its timing from the parameter and not from the
// member.
BossMonster::BossMonster(const BossKind& kind, const HitProfile& profile)
    : Monster(profile, kind.timing), kind_(kind), m_fDecisionTime(kSecondsBetweenTosses) {
    m_fStateDuration[SKILL_ATTACK] = 2;
    if (const auto stun = stunOf(kind)) m_fStateDuration[STURN] = *stun;
}

// Static, because no boss exists yet. It names the same two columns as dress, so that what is read
// ahead is what the boss will wear.
void BossMonster::readAhead(const BossKind& kind, int row) {
    const TableRow boss{kind.table, row};
    engine::SkeletonData::prefetch(boss.text(BossColumn::SkeletonData), boss.text(BossColumn::SkeletonAtlas));
}

// A kind without a difficulty gets 1, which leaves the experience in payRewards unchanged.
float BossMonster::difficulty() const {
    return kind_.difficulty ? player().getBossDifficultyDest() : 1;
}

// Level, element, stats and gold are read through BossColumn whatever the kind's table is, so a
// table used here must keep those columns in the same places. The difficulty is applied last, over
// the finished stats.
MonsterStats BossMonster::rollStats() {
    const TableRow row = tableRow();
    m_nLevel = row.integer(BossColumn::Level);
    m_nProp = row.integer(BossColumn::Element);

    MonsterStats stats =
        rules::readStats(row, {BossColumn::FirstStat, BossColumn::FirstResistance, kind_.magicPenetration});
    if (kind_.resistances) rules::readResistances(stats, {*kind_.resistances, m_nNum}, BossColumn::FirstResistance);
    const Column gold = BossColumn::Gold;
    const auto roll = kind_.goldEitherWay ? rules::rollGold : rules::rollAttack;
    stats.gold = withGoldBonuses(roll(row.real(gold), row.real(gold + 1), chance()));
    if (kind_.difficulty) rules::applyDifficulty(stats, *kind_.difficulty, difficulty());
    return stats;
}

void BossMonster::payRewards(const Spoils& spoils) {
    // The difficulty pays a fifth more of the counted things for each of its steps, and multiplies the experience.
    const float more = kind_.difficulty ? 1 + kDifficultyBonus * difficulty() : 1;
    if (spoils.wins(kBossDiamondChance)) spoils.scatter(pickups::Kind::Diamond, BossColumn::Diamonds, more);
    spoils.giveExperience(BossColumn::Exp, difficulty());
    if (spoils.winsItem(kBossItemChance)) createItem();
    if (spoils.wins(kBossRollChance)) spoils.scatter(pickups::Kind::EnhanceRoll, BossColumn::EnhanceRolls);
    for (const MaterialDrop& drop : kind_.materials) {
        // Each material has its own draw, so a boss may leave both, one or neither. A chance
        // column of 2500 wins one time in four.
        if (!spoils.wins({drop.chance, rules::kPerTenThousand})) continue;
        spoils.giveMaterials({{.kind = materialKind(drop), .delay = drop.delay}}, drop.count, more);
    }
}

// `drop.kind` is a material for Fixed but a column number for NamedInRow, and ElementGem does not
// look at it.
int BossMonster::materialKind(const MaterialDrop& drop) const {
    switch (drop.source) {
        case MaterialDrop::Kind::Fixed: return drop.kind;
        case MaterialDrop::Kind::ElementGem: return rules::gemOf(m_nProp).kind;
        case MaterialDrop::Kind::NamedInRow: return tableRow().integer(drop.kind);
    }
    return drop.kind;
}

void BossMonster::createItem() const {
    const BossKind::ItemMaker make = kind_.item;
    ItemDropStyle style = kBossItemDrop;
    style.heardWithoutRoom = kind_.itemHeardWithoutRoom;
    dropItem(dropSite(), style, [this, make] { return (itemManager().*make)(0, m_nNum, m_nLevel, true); });
}

void BossMonster::dress() {
    wear(tableRow().text(BossColumn::SkeletonData), tableRow().text(BossColumn::SkeletonAtlas),
         facesRight() ? -0.2f : 0.2f);
    readAheadSpecialSkill(m_nProp);
}

// A hero's attack is stretched by the attack speed: at 2 it plays at half pace. States that the
// hero's switch leaves out fall through to the monster's poses, which are set to normal pace here.
Pose BossMonster::poseFor(State state) const {
    if (looksLikeHero()) {
        switch (state) {
            case ATTACK: return {drawHeroAttack(), false, 1 / m_fAttackSpeed};
            case SKILL_ATTACK: return {drawHeroCast()};
            case HIT: return {"hit"};
            // A costume's figure has no stunned pose.
            case STURN: return {"idle", true};
            case DIE: return {"die", true};
            default: break;
        }
    } else if (state == SKILL_ATTACK) {
        return {"skill_attack", true};
    }
    Pose pose = Monster::poseFor(state);
    pose.timeScale = 1;
    return pose;
}

bool BossMonster::changeAni(State state) {
    Monster::changeAni(state);
    if (isRestless()) showRunning(state);
    return true;
}

void BossMonster::finishAttack() {
    if (isRestless()) {
        changeState(IDLE);
    } else {
        setIdle();
    }
}

bool BossMonster::update1(float dt) {
    m_fDecisionTime -= dt;
    return Monster::update1(dt);
}

bool BossMonster::updateIdleState(float dt) {
    if (isRestless()) {
        decide();
        setOriginalColor();
    } else if (stateTimeRunsOut(dt)) {
        decide();
    }
    // The test is "at or below", since one blow can carry the health far past half. The flag goes
    // up before the call, so later idle frames do not ask again.
    if (!m_bSpecialSkillUsed && m_dHp <= m_dHpBackup / 2) {
        m_bSpecialSkillUsed = true;
        setSpecialSkill(m_nProp);
    }
    return true;
}

// Between tosses, two seconds apart, the boss simply engages. Once the clock is below zero it
// starts again, and an even toss chooses between another attack and the cast, so a lost toss also
// waits two seconds.
void BossMonster::decide() {
    if (!targetInReach()) return setRun(m_vHome);
    if (m_fDecisionTime >= 0) return engage();

    m_fDecisionTime = kSecondsBetweenTosses;
    if (chance().below(2) != 0) return engage();
    m_pSprite->stopAllActions();
    setSkillAttack(m_pBgLayer, m_nProp, 0);
    if (!isRestless()) taunt();
}

// Lines are numbered from 1, three to a boss: boss 2 draws from 4 to 6.
void BossMonster::taunt() const {
    say({kind_.taunts, (m_nNum - 1) * kTauntsPerBoss + chance().between(1, kTauntsPerBoss)});
}

void BossMonster::say(TextId words) const {
    shout(text(words), {110, 30}, 7);
}

void BossMonster::setSkillAttack(Layer* layer, int kind, float) {
    if (!tryEnter(SKILL_ATTACK)) return;
    if (kind == kElementDark || isRestless()) playSound("sounds/skill_03.mp3");
    if (kind == kElementDark && kind_.darkCastStartsOver) changeState(SKILL_ATTACK);
    if (!isElement(kind)) return;

    // The strikes share the magic attack evenly, so 1000 makes five of 200. Each is aimed to the
    // boss's left at ground height, 100 away, or 91 to 110 for dark, whose strikes scatter.
    const auto share = static_cast<float>(m_dAtkMagic / kStrikesPerSkill);
    for (int strike = 0; strike < kStrikesPerSkill; ++strike) {
        const int reach = kind == kElementDark ? 110 - chance().below(20) : 100;
        const Vec2 aim{bodyPosition().x - static_cast<float>(reach), kGroundY};
        monsterSkills().createSkill(layer, kind, aim, share, 0.25f * static_cast<float>(strike), 1);
    }
}

// Health is set, not added to: with an m_dHpBackup of 1000, a boss beaten down to 300 goes to 1000
// with fire and to 500 with any other element.
void BossMonster::setSpecialSkill(int skill) {
    if (!tryEnter(SKILL_ATTACK)) return;
    say({"boss_special_text", skill});
    if (!isElement(skill)) return;

    // The bar shows the new health only at the next hit.
    m_dHp = skill == kElementFire ? m_dHpBackup : m_dHpBackup / 2;
    castSpecialSkill(skill, kind_.rise);
}

void BossMonster::setDie() {
    dieTurningFoeAway();
}

void BossMonster::onDie() {
    // The minions go first: each resets the time scale, and the boss's slow motion has to hold.
    units().setMonSummonAllDie();
    Monster::onDie();
}

void BossMonster::endSlowMotion() {
    director().setTimeScale(1);
}
