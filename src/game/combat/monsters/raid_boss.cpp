#include "game/combat/monsters/raid_boss.h"

#include "engine/scene/director.h"
#include "game/combat/units/hero_like.h"
#include "game/combat/units/unit_manager.h"
#include "game/core/json_reader.h"
#include "game/online/server_data_manager.h"
#include "game/player/data_manager.h"
#include "game/ui/builders.h"
#include "game/ui/sound_manager.h"

namespace raid_bosses {
const RaidBossRow kFirst{.attackPace = 5, .name = {"pop_raid", 1}, .killClones = &C_UNITMGR::setPvpCopyAllDie};
const RaidBossRow kSecond{.attackPace = 1,
                          .name = {"pop_raid", 2},
                          .sparkScale = 1.5f,
                          .alwaysGirlVoice = true,
                          .killClones = &C_UNITMGR::setRaidHeroCopyAllDie};
const RaidBossRow kThird{.attackPace = 3, .name = {"pop_raid", 3}, .killClones = &C_UNITMGR::setPvpCopyAllDie};
}  // namespace raid_bosses

namespace {

constexpr float kStateSeconds = 1;
constexpr float kFirstStunSeconds = 5;
// Shares of the attack pace.
constexpr float kAttackLength = 0.5f;
constexpr float kBlowLands = 0.175f;
constexpr float kSwingHeard = 0.1f;

constexpr float kFigureScale = -0.25f;  // mirrored: the figures are drawn facing right
constexpr Vec2 kFigureFeet{0, -50};
constexpr Vec2 kNameAbove{0, 200};
constexpr Color kNameColor{255, 20, 20};
constexpr float kDyingPace = 0.5f;

}  // namespace

RaidBoss::RaidBoss(const RaidBossRow& row) : Monster(hit_profiles::raidBoss()), row_(row) {
    m_fStateDuration[DIE] = kStateSeconds;
    m_fStateDuration[STURN] = kFirstStunSeconds;
}

MonsterStats RaidBoss::rollStats() {
    // A reply that is not an object never starts a raid; a boss made without one stands empty.
    snapshot_ = readRaidSnapshot(gameServer().getJsonRaidCopy()).value_or(RaidSnapshot{});
    m_bBoss = true;
    m_bSmall = true;
    m_nNum = snapshot_.kind;
    m_nProp = snapshot_.element;
    m_fDie = snapshot_.instantKill;
    m_fStateDuration[ATTACK] = row_.attackPace * kAttackLength * m_fAttackSpeed;
    return snapshot_.stats;
}

TableRow RaidBoss::tableRow() const {
    return {Table::RaidList, raidFigureRow(m_nNum)};
}

void RaidBoss::dress() {
    enum RaidListColumn { Skeleton = 2, Atlas };
    const TableRow row = tableRow();
    makeFigure(row.text(Skeleton), row.text(Atlas), kFigureScale, kFigureFeet, 1);
}

void RaidBoss::labelGauge() {
    refreshHpBar();
    ui::label(formatText("Lv.?? %s", text(row_.name)), FontSize::Huge)
        .color(kNameColor)
        .outlined()
        .at(onBody(kNameAbove))
        .addTo(m_pSprite);
}

Pose RaidBoss::poseFor(State state) const {
    switch (state) {
        case IDLE: return {"idle", true, 0.5f};
        case WALK:
        case RUN: return {"walk", true};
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
    m_fHitTime = row_.attackPace * kBlowLands * m_fAttackSpeed;
    m_fSoundTime = row_.attackPace * kSwingHeard * m_fAttackSpeed;
}

void RaidBoss::playAttackSound() {
    // Twice at once, for the weight of the blow.
    playSound("sounds/boom1.mp3");
    playSound("sounds/boom1.mp3");
}

void RaidBoss::onHit(const rules::Hit& hit, HitSource) {
    player().setRaidDamage(hit.amount + hit.elementBonus.value_or(0));
}

void RaidBoss::onDie() {
    m_pTargetUnit = nullptr;
    director().setTimeScale(kDyingPace);
    playSound(speaksAsGirl() ? "sounds/character_girl.mp3" : "sounds/character_die.mp3");
    (units().*row_.killClones)();
}

void RaidBoss::onDead() {
    director().setTimeScale(1);
}
