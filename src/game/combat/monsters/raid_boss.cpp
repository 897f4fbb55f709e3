/*
 * Runs a raid boss from its entry to its fall: constant rows hold what sets the three bosses
 * apart, and a snapshot of the server's reply gives kind, element and stats. When a rest runs out,
 * updateIdleState calls decide, which sends the boss home, lets it engage, or spends its cool-down
 * on a buff or a special move chosen by kind. Special moves become strikes in cast or stage bosses
 * in summonStageBosses, while buffs go through grow and scale with a running count of casts.
 * rollStats has to come before whatever reads m_nNum or the snapshot, such as the figure, the
 * shouted lines and the voice.
 */
#include "game/combat/monsters/raid_boss.h"

#include "engine/animation/skeleton_data.h"
#include "engine/scene/director.h"
#include "game/combat/effects.h"
#include "game/combat/monsters/item_drop.h"
#include "game/combat/skills/skill_manager.h"
#include "game/combat/units/hero_like.h"
#include "game/combat/units/unit_manager.h"
#include "game/core/chance.h"
#include "game/core/json_reader.h"
#include "game/online/server_data_manager.h"
#include "game/player/data_manager.h"
#include "game/ui/builders.h"
#include "game/ui/sound_manager.h"

namespace raid_bosses {
// With an attack speed of 1, a pace of 5 makes an attack last 2.5 seconds, heard at 0.5 and
// landing at 0.875. The row stores only the addresses of the move and buff tables, so those must
// live as long as any boss that copied the row.
const RaidBossRow kFirst{.attackPace = 5,
                         .skillKillShare = 0.017f,
                         .name = {"pop_raid", 1},
                         .pose = "skill_attack_01",
                         .poseKind = 1,
                         .poseSound = "sounds/skill_16_dragon.mp3",
                         .hitVoice = hit_sounds::kGrunt,
                         .skillAttacks = &raid_moves::kFirstSkillAttacks,
                         .buffs = &raid_moves::kFirstBuffs,
                         .otherBuff = {},
                         .killClones = &C_UNITMGR::setPvpCopyAllDie};
// A pace of 1 gives half-second attacks that land after 0.175 seconds. The special skill's first
// kind summons nothing here, though the boss still enters the casting state for it.
const RaidBossRow kSecond{.attackPace = 1,
                          .skillKillShare = 0.01f,
                          .name = {"pop_raid", 2},
                          .pose = "skill_attack_02",
                          .poseKind = 2,
                          .poseSound = "sounds/girl_skill_attack.mp3",
                          .hitVoice = hit_sounds::kCry,
                          .skillAttacks = &raid_moves::kSecondSkillAttacks,
                          .buffs = &raid_moves::kSecondBuffs,
                          .otherBuff = {.shout = raid_moves::Buff::Shout::None},
                          .sparkScale = 1.5f,
                          .alwaysGirlVoice = true,
                          .specialSkillSummons = false,
                          .killClones = &C_UNITMGR::setRaidHeroCopyAllDie};
// Between the other two in pace: an attack lasts 1.5 seconds and lands at 0.525, again at an
// attack speed of 1.
const RaidBossRow kThird{.attackPace = 3,
                         .skillKillShare = 0.033f,
                         .name = {"pop_raid", 3},
                         .pose = "skill_attack_01",
                         .poseKind = 1,
                         .poseSound = "sounds/skill_16_dragon.mp3",
                         .hitVoice = hit_sounds::kGrunt,
                         .skillAttacks = &raid_moves::kThirdSkillAttacks,
                         .buffs = &raid_moves::kThirdBuffs,
                         .otherBuff = {},
                         .killClones = &C_UNITMGR::setPvpCopyAllDie};
}  // namespace raid_bosses

namespace {

constexpr float kStateSeconds = 1;
constexpr float kFirstStunSeconds = 5;
// Shares of the attack pace.
constexpr float kAttackLength = 0.5f;
// Has to stay below kAttackLength, or the state would end before the blow is due.
constexpr float kBlowLands = 0.175f;
constexpr float kSwingHeard = 0.1f;

constexpr float kFigureScale = -0.25f;  // mirrored: the figures are drawn facing right
constexpr Vec2 kFigureFeet{0, -50};
constexpr Vec2 kNameAbove{0, 200};
constexpr Color kNameColor{255, 20, 20};
constexpr float kDyingPace = 0.5f;

// The decisions: the first buff waits ten seconds, the first special move five.
constexpr float kFirstBuffWait = 10;
constexpr float kBuffCoolDown = 5;
constexpr float kFirstSkillWait = 5;
constexpr float kSkillCoolDown = 3;
// Kind k owns rows 4k - 3 to 4k of the lines: the first three go with special moves, the last with
// a buff. Kind 2, for instance, has 5 to 7 and 8.
constexpr int kLinesPerBoss = 4;
constexpr int kSkillShouts = 3;
/// The buff shout that suits every boss, for the second boss's later buffs.
constexpr int kCommonShout = 6;

constexpr float kQuickenedAttack = 0.75f;
// Tested before a raise and not after it, so it decides whether the defence may still grow, not
// how far.
constexpr float kDefenceCeiling = 98;
constexpr Vec2 kAuraAt{10, 40};
constexpr effects::Burst kAuraGlow{
    .file = "images/effects/particle_heal_red.plist", .scale = 0.6f, .seconds = 1, .speed = 0.5f, .z = 0};
constexpr effects::Clip kSwordRain{.skeleton = "images/skill/skill_set/skill_set",
                                   .scale = 0.3f,
                                   .animation = "skill_1_attack",
                                   .timeScale = 1.5f,
                                   .color = {200, 200, 255},
                                   .z = kTopZ - 1};
constexpr int kSummonedStageBoss = 10;
constexpr float kStageBossesApart = 150;
/// The special skill's first kind brings up to three stage bosses of this number; the others are elements.
constexpr int kSpecialSummons = 1;
constexpr int kLastSpecialSkill = 5;
constexpr int kMostSpecialBosses = 3;
constexpr Column kSkeletonColumn = 2;
constexpr Column kAtlasColumn = 3;
constexpr int kSpecialStageBoss = 8;

}  // namespace

RaidBoss::RaidBoss(const RaidBossRow& row)
    : Monster(hit_profiles::raidBoss(row.skillKillShare, row.hitVoice)),
      row_(row),
      m_fBuffCoolTime(kFirstBuffWait),
      m_fSkillCoolTime(kFirstSkillWait) {
    m_fStateDuration[DIE] = kStateSeconds;
    m_fStateDuration[STURN] = kFirstStunSeconds;
}

// The snapshot is stored first because all the fields below are copied from it, and speaksAsGirl
// goes on reading it later. m_nNum set here picks the table row, the moves, the buffs and the
// lines.
MonsterStats RaidBoss::rollStats() {
    // A reply that is not an object never starts a raid; a boss made without one stands empty.
    snapshot_ = readRaidSnapshot(gameServer().getJsonRaidCopy()).value_or(RaidSnapshot{});
    m_bBoss = true;
    m_bSmall = true;
    m_nNum = snapshot_.kind;
    m_nProp = snapshot_.element;
    m_fDie = snapshot_.instantKill;
    // Arms the length of the first attack; setAttack renews it with the same formula for those
    // that follow.
    m_fStateDuration[ATTACK] = row_.attackPace * kAttackLength * m_fAttackSpeed;
    return snapshot_.stats;
}

TableRow RaidBoss::tableRow() const {
    return {Table::RaidList, raidFigureRow(m_nNum)};
}

// Static, and given the kind, because it runs before there is a boss to ask. It has to name the
// same row and columns as dress, or the figure read ahead would not be the one that is shown.
void RaidBoss::readAhead(int kind) {
    const TableRow row{Table::RaidList, raidFigureRow(kind)};
    engine::SkeletonData::prefetch(row.text(kSkeletonColumn), row.text(kAtlasColumn));
}

void RaidBoss::dress() {
    const TableRow row = tableRow();
    makeFigure(row.text(kSkeletonColumn), row.text(kAtlasColumn), kFigureScale, kFigureFeet, 1);
}

void RaidBoss::labelGauge() {
    refreshHpBar();
    ui::label(formatText("Lv.?? %s", text(row_.name)), FontSize::Huge)
        .color(kNameColor)
        .outlined()
        .raised(ui::Over::Names)
        .tag(kNameTag)
        .at(onBody(kNameAbove))
        .addTo(m_pSprite);
}

Pose RaidBoss::poseFor(State state) const {
    switch (state) {
        case IDLE: return {"idle", true, 0.5f};
        case WALK:
        case RUN: return {"walk", true};
        // The rate is one over the length of the attack state, so an animation of one second fills
        // the state exactly. At pace 5 and speed 1 the state lasts 2.5 seconds and the animation
        // plays at 0.4.
        case ATTACK: return {drawHeroAttack(), false, 2 / row_.attackPace / m_fAttackSpeed};
        case SKILL_ATTACK: return {drawHeroCast(), false, 2};
        case HIT: return {"hit", false, 1.5f};
        case STURN: return {"sturn", true, 1.5f};
        case DIE: return {"die", true, 1.5f};
        default: return {};
    }
}

bool RaidBoss::changeAni(State state) {
    play(poseFor(state));
    if (state == SKILL_ATTACK) playSound(speaksAsGirl() ? "sounds/clear_voice_girl.mp3" : "sounds/skill.mp3");
    showRunning(state);
    return true;
}

// The attack state lasts as long as the previous attack armed it; the new length counts from the next.
bool RaidBoss::setAttack(C_UNIT* unit) {
    if (!Combatant::setAttack(unit)) return false;
    m_fStateDuration[ATTACK] = row_.attackPace * kAttackLength * m_fAttackSpeed;
    return true;
}

void RaidBoss::armAttack() {
    // m_fAttackSpeed multiplies times, so a smaller value means a faster boss: at 0.75 the first
    // boss's blow lands after about 0.66 seconds instead of 0.875.
    m_fHitTime = row_.attackPace * kBlowLands * m_fAttackSpeed;
    m_fSoundTime = row_.attackPace * kSwingHeard * m_fAttackSpeed;
}

void RaidBoss::playAttackSound() {
    // Twice at once, for the weight of the blow.
    playSound("sounds/boom1.mp3");
    playSound("sounds/boom1.mp3");
}

void RaidBoss::onHit(const rules::Hit& hit, HitSource) {
    // The element's bonus is held apart from the plain amount and may be absent, in which case it
    // adds nothing; leaving it out would under-report the raid's damage.
    player().setRaidDamage(hit.amount + hit.elementBonus.value_or(0));
}

void RaidBoss::onDie() {
    // cast tests this pointer before it reads the hero's health, so clearing it keeps a dying boss
    // from reaching for him.
    m_pTargetUnit = nullptr;
    // The director's time scale slows the whole game, not just the boss, and stays until onDead
    // puts it back to 1. A path that skipped onDead would leave everything at half speed.
    director().setTimeScale(kDyingPace);
    playSound(speaksAsGirl() ? "sounds/character_girl.mp3" : "sounds/character_die.mp3");
    (units().*row_.killClones)();
}

void RaidBoss::onDead() {
    director().setTimeScale(1);
}

bool RaidBoss::update1(float dt) {
    // Both waits run down with every update, whatever state the boss is in, and may go far below
    // zero; decide only asks whether they are negative.
    m_fBuffCoolTime -= dt;
    m_fSkillCoolTime -= dt;
    return Monster::update1(dt);
}

bool RaidBoss::updateIdleState(float dt) {
    if (!stateTimeRunsOut(dt)) return true;
    // Runs before the colour is restored, and may already have moved the boss into another state.
    decide();
    setOriginalColor();
    return true;
}

bool RaidBoss::changeState(State state) {
    if (state == IDLE) {
        // Once it has buffed itself it hardly pauses any more.
        m_fStateDuration[IDLE] = m_bIsBuff ? static_cast<float>(chance().below(4)) * 0.1f + 0.1f
                                           : static_cast<float>(chance().below(9)) * 0.1f + 0.2f;
    }
    return Monster::changeState(state);
}

void RaidBoss::decide() {
    // Without a target in reach no move is spent: the boss walks home and its cool-downs stay as
    // they are.
    if (!targetInReach()) return setRun(m_vHome);
    m_pSprite->stopAllActions();
    if (m_fSkillCoolTime >= 0) return engage();

    // Spent before the draw, so a draw for a buff that is not ready yet ends in a normal attack
    // and still costs the three seconds.
    m_fSkillCoolTime = kSkillCoolDown;
    if (chance().below(2) == 1) {
        if (m_fBuffCoolTime >= 0) return engage();
        setBuffSkill(m_nNum);
        // Restarted even when setBuffSkill was refused, since it does not report back.
        m_fBuffCoolTime = kBuffCoolDown;
        return;
    }
    setSkillAttack(m_pBgLayer, m_nNum, 0);
    // Shouted even when the boss could not cast.
    shoutLine(chance().below(kSkillShouts) + m_nNum * kLinesPerBoss - kSkillShouts);
}

void RaidBoss::shoutLine(int row) const {
    shout(text({"raid_text", row}), {180, 50}, 12);
}

void RaidBoss::setSkillAttack() {
    if (!mayEnter(SKILL_ATTACK)) return;
    m_pSkeleton->setAnimation(0, row_.pose, false);
    playSound(m_nNum == row_.poseKind ? row_.poseSound : "sounds/upper_hit.mp3");
}

void RaidBoss::setSkillAttack(Layer*, int kind, float) {
    // The state is entered before the kind is checked, so an unknown kind leaves the boss casting
    // with no strike to show for it.
    if (!tryEnter(SKILL_ATTACK)) return;
    if (kind < 1 || kind > raid_moves::kKinds) return;
    const raid_moves::SkillAttack& attack = (*row_.skillAttacks)[kind - 1];
    // Has to come before the draw below: a summoning entry carries no volleys, and there would be
    // nothing to draw from.
    if (attack.summonsBoss) return summonStageBosses(kSummonedStageBoss, 1);

    // Counting the filled places and drawing below that count works only when volleys are filled
    // from the front without gaps, and when an entry that summons nothing has at least one.
    const auto patterns = std::ranges::count_if(attack.volleys, [](const auto& volley) { return volley.has_value(); });
    const raid_moves::Volley& volley = *attack.volleys[chance().below(static_cast<int>(patterns))];
    if (volley.swordRain) raiseSwordRain();
    cast(volley);
}

void RaidBoss::cast(const raid_moves::Volley& volley) const {
    using Strength = raid_moves::Volley::Strength;
    // Worked out once for the volley, so later strikes do not shrink as the hero loses health.
    // Against 1000 health, a share of 0.2 puts 200 into each strike.
    double strength = m_dAtkMagic;
    if (volley.strength != Strength::MagicAttack) {
        // Only a boss in touch with a living hero casts; a volley without him carries nothing.
        const double hp = !m_pTargetUnit                          ? 0
                          : volley.strength == Strength::TargetHp ? m_pTargetUnit->getHp()
                                                                  : m_pTargetUnit->getMaxHp();
        strength = hp;
    }
    const auto attack = static_cast<float>(strength * volley.share);
    for (int strike = 0; strike < volley.count; ++strike) {
        // No draw is made for a scatter of zero, and scatterFrom is then ignored too. A scatter of
        // 10 from 1 shifts the aim by 1 to 10, so a reach of 120 lands 119 to 110 to the left of
        // the boss.
        const int scatter = volley.scatter > 0 ? chance().below(volley.scatter) + volley.scatterFrom : 0;
        const Vec2 aim{bodyPosition().x - volley.reach + static_cast<float>(scatter), volley.y};
        const float delay = volley.spacing * static_cast<float>(strike);
        // The pool chooses which manager makes the strike, so the same strike number is looked up
        // in a different place for each pool.
        if (volley.pool == raid_moves::Volley::Pool::Raid) {
            raidSkills().createSkill(m_pBgLayer, volley.strike, aim, attack, delay, volley.level);
        } else {
            monsterSkills().createSkill(m_pBgLayer, volley.strike, aim, attack, delay, volley.level);
        }
    }
}

void RaidBoss::summonStageBosses(int number, int count) const {
    const float middle = m_winSize.width / 2;
    for (int place = 1; place <= count; ++place) {
        // Starting points lie 150 apart, at 150, 300 and 450 right of the middle, but all of them
        // share one home.
        units().createMon({.layer = m_pBgLayer,
                           .from = {middle + kStageBossesApart * static_cast<float>(place), kGroundY},
                           .home = {middle + 40, kGroundY},
                           .num = number,
                           .unitType = UnitType::Boss,
                           .option = 1,
                           .body = {0, 0, 120, 120},
                           .runSpeed = 2});
    }
}

void RaidBoss::setSpecialSkill(int kind) {
    if (!tryEnter(SKILL_ATTACK)) return;
    if (kind == kSpecialSummons) {
        if (row_.specialSkillSummons) summonStageBosses(kSpecialStageBoss, chance().between(1, kMostSpecialBosses));
        return;
    }
    if (kind < kSpecialSummons || kind > kLastSpecialSkill) return;
    // Half of the maximum that it came with, whatever it has lost since.
    m_dHp = m_dMaxHp / 2;
    castSpecialSkill(kind, {});
}

void RaidBoss::skillDragonEffect() {
    effects::breatheDragonFire(m_pBgLayer, isEnemy());
}

void RaidBoss::createItem() const {
    dropOpponentsItem(dropSite());
}

/// It stays on the field for the rest of the battle.
void RaidBoss::raiseSwordRain() const {
    effects::show(kSwordRain, m_pBgLayer, {bodyPosition().x + 50, kGroundY - 40}, -1);
}

void RaidBoss::setBuffSkill(int kind) {
    if (!tryEnter(SKILL_ATTACK)) return;
    ++m_nBuffCount;
    const raid_moves::Buff& buff =
        kind >= 1 && kind <= static_cast<int>(row_.buffs->size()) ? (*row_.buffs)[kind - 1] : row_.otherBuff;
    // Remembered before m_bIsBuff is set below; the clone and the choice of shout both depend on
    // it.
    const bool first = !m_bIsBuff;
    // Needs the count already raised, since it multiplies by it: with a count of zero the first
    // cast would wipe out the attack.
    grow(buff);
    if (buff.summonsClone && first) summonClone();
    m_bIsBuff = true;

    using Shout = raid_moves::Buff::Shout;
    if (buff.shout == Shout::Own || (buff.shout == Shout::OwnThenCommon && first)) {
        shoutLine(m_nNum * kLinesPerBoss);
    } else if (buff.shout == Shout::OwnThenCommon) {
        shoutLine(kCommonShout);
    }
}

void RaidBoss::grow(const raid_moves::Buff& buff) {
    if (buff.aura) {
        effects::show({.skeleton = "images/skill/skill_04/skeleton", .scale = 0.4f, .animation = buff.aura, .z = 0},
                      m_pSprite, onBody(kAuraAt));
        effects::emit(kAuraGlow, m_pSprite, onBody({0, 50}));
    }
    if (buff.quickens) setAttackSpeed(kQuickenedAttack);

    const double casts = m_nBuffCount;
    const auto castsF = static_cast<float>(m_nBuffCount);
    using Raise = raid_moves::Buff::Raise;
    if (buff.raise == Raise::Attack) {
        // Built from the backup and not from the present value, so attack grows evenly: with a
        // factor of 2, three casts give 2, 4 and 6 times the backup.
        m_dAtkLarge = m_dAtkLargeBackup * buff.maxAttack * casts;
        m_dAtkSmall = m_dAtkSmallBackup * buff.minAttack * casts;
    } else if (buff.raise == Raise::Broad) {
        // Uncapped: one raise may carry the defence past its ceiling.
        m_dAtkLarge = m_dAtkLargeBackup * 2 * casts;
        m_dAtkSmall = m_dAtkSmallBackup * 2 * casts;
        m_dAtkMagic = m_dAtkMagicBackup * 1.5 * casts;
        // These add to the present value by a step that itself grows, so they climb faster than
        // the attacks: penetration has gained 10, 30 and then 60 after three casts.
        m_fPen += 10 * castsF;
        if (m_fDef < kDefenceCeiling) m_fDef += buff.defence * castsF;
        m_fAcc += 10 * castsF;
        m_fDod += 5 * castsF;
        m_fDefMagic += 5 * castsF;
        m_fPenMagic += 5 * castsF;
    }
}

/// The player's own hero, turned against him; it falls with the boss.
void RaidBoss::summonClone() const {
    units().createMon({.layer = m_pBgLayer,
                       .from = {bodyPosition().x + 50, kGroundY},
                       .home = {m_winSize.width / 2, kGroundY},
                       .unitType = UnitType::RaidHeroClone,
                       .body = {0, 0, 150, 120},
                       .runSpeed = 1.5f});
}
