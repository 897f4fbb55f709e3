/*
 * Turns a hero sheet into an enemy hero that chooses its own skills. The sheet comes with the
 * set-up or from the kind's source, and the later steps of setUp build on what become has taken
 * from it. Every frame chooseSkill runs down the cooldowns and the wait, and once the wait is over
 * it describes the fight to caster_ and casts the slot that this picks. The traits decide where
 * kinds differ: resistances, levels, waits, the manner of the fall and its reward.
 */
#include "game/combat/units/rival.h"

#include <utility>

#include "engine/host/log.h"
#include "engine/scene/director.h"
#include "game/combat/effects.h"
#include "game/combat/units/unit_manager.h"
#include "game/core/chance.h"
#include "game/core/text.h"
#include "game/online/server_data_manager.h"
#include "game/player/data_manager.h"
#include "game/ui/sound_manager.h"

namespace {

constexpr float kSlowMotion = 0.5f;
/// The heal is cast only once at least this share of its strength, in percent of the magic attack, is missing.
constexpr double kHealPerPoint = 0.01f;

constexpr float kLeastMaxAttackShare = 0.7f;
constexpr float kMaxAttackShareStep = 0.05f;
constexpr int kMaxAttackShareSteps = 14;

/// The guardians' names follow the tower's other texts, floor 1 at row 24.
constexpr TextId kFirstGuardianName{"pop_competition", 24};

constexpr effects::Clip kSmoke{.skeleton = effects::kSmoke, .scale = 0.15f};

HeroSheet withoutResistances(HeroSheet sheet) {
    sheet.stats.criticalResistance = sheet.stats.criticalDamageResistance = sheet.stats.instantKillResistance = 0;
    return sheet;
}

}  // namespace

namespace rival_kinds {

HeroSheet duelOpponent(const UnitSetup&) {
    return hero_sheets::ofPvpRival();
}

HeroSheet endlessOpponent(const UnitSetup&) {
    return hero_sheets::ofInfinityRival();
}

HeroSheet player(const UnitSetup&) {
    return hero_sheets::ofPlayer();
}

HeroSheet towerGuardian(const UnitSetup& setup) {
    HeroSheet sheet = hero_sheets::ofTowerHero(setup.num);
    // Floor 1 adds nothing to the first row, and floor 5 takes row 28.
    sheet.name = text(kFirstGuardianName + (setup.num - 1));
    return sheet;
}

const char* heroVoice(const HeroSheet::Costume& costume) {
    return hasFemaleVoice(costume) ? "sounds/character_girl.mp3" : "sounds/character_die.mp3";
}

const char* mirrorVoice(const HeroSheet::Costume& costume) {
    constexpr int kCried[] = {1, 4, 5};
    if (!costume.bought()) return "sounds/character_die.mp3";
    return std::ranges::count(kCried, costume.type) > 0 ? "sounds/character_die_girl.mp3" : "sounds/clear_voice.mp3";
}

}  // namespace rival_kinds

Rival::Rival(const Traits& traits)
    : Champion(traits.hits, {.duellist = true,
                             .copyMode = SkillSide::Rival,
                             .cloneType = traits.cloneType,
                             .findsItself = traits.findsItself,
                             .bladeFollowsCaster = true,
                             .dragonReturnsToCaster = traits.dragonReturnsToCaster}),
      traits_(traits),
      caster_(traits.spacesStuns) {}

void Rival::setUp(const UnitSetup& setup) {
    HeroSheet sheet = setup.sheet ? *setup.sheet : traits_.source(setup);
    // Only the tower's guardians resist criticals and instant kills; a duel leaves out those that a sheet holds.
    if (!traits_.countsTowerDamage) sheet = withoutResistances(sheet);
    // Comes before the steps below, which need it: drawMaxAttack scales the maximum attack that
    // the sheet gives, and takeSkills reads the copy through sheet().
    become(sheet);
    if (traits_.drawsMaxAttack) drawMaxAttack();
    takeSkills();
    m_autoSkillTime = drawDecisionTime();
    if (traits_.reward == Reward::TowerSpoils) m_gold = drawTowerGold(floor());

    joinLayer(traits_.z);
    makeDuelHpBar();
    makeGuildLabel();
    makeNameLabel();
    makeHitEffect();
}

void Rival::drawMaxAttack() {
    const float share =
        kLeastMaxAttackShare + kMaxAttackShareStep * static_cast<float>(chance().below(kMaxAttackShareSteps));
    // With a sheet maximum of 1000, a draw of 0 gives 700, 6 gives 1000 and 13, the highest, gives
    // 1350. The backup takes the drawn value too, so that the two stay equal.
    m_dAtkLarge = m_dAtkLargeBackup = m_dAtkLarge * share;
}

void Rival::takeSkills() {
    m_dSkillMp.fill(0);
    m_fCoolTime.fill(0);
    for (const HeroSheet::Skill& skill : sheet().skills) {
        // The mirror pays what the player's own levels cost.
        const int level = traits_.castsAtLevelZero ? player().getSkillNowLv(skill.index) : skill.level;
        // Costs and cooldown times are kept by skill index, but m_bSkillCooling goes by slot;
        // mixing the two would read another skill's figures.
        m_dSkillMp[skill.index] = C_DATA_MANAGER::getPvpSkillNeedMp(skill.index, level);
    }
}

float Rival::drawDecisionTime() const {
    // With the default 30 tenths and 0.1 the wait is 0.1 to 3 seconds; the tower's 50 and 2.1 make
    // it 2.1 to 7.
    return 0.1f * static_cast<float>(chance().below(traits_.decisionTenths)) + traits_.shortestDecision;
}

int Rival::levelOf(int slot) const {
    return traits_.castsAtLevelZero ? 0 : sheet().skills[slot].level;
}

bool Rival::update1(float dt) {
    chooseSkill(dt);
    return Champion::update1(dt);
}

void Rival::chooseSkill(float dt) {
    const auto& skills = sheet().skills;
    for (int slot = 0; slot < HeroSheet::kSkillSlots; ++slot) {
        // The time runs down only for a slot that is cooling, since the && otherwise stops before
        // the subtraction.
        if (m_bSkillCooling[slot] && (m_fCoolTime[skills[slot].index] -= dt) <= 0) m_bSkillCooling[slot] = false;
    }
    m_autoSkillTime -= dt;
    m_sinceChoice += dt;
    if (m_autoSkillTime > 0) return;

    // A new wait is drawn even when nothing is chosen, so the next try comes only after a whole
    // wait. m_sinceChoice starts over then too, and so measures the time between tries, not
    // between casts.
    m_autoSkillTime = drawDecisionTime();
    const std::optional<int> slot = caster_.choose(std::exchange(m_sinceChoice, 0.f), situation(), chance());
    if (!slot) return;
    const int skill = skills[*slot].index;
    m_bSkillCooling[*slot] = true;
    m_fCoolTime[skill] = static_cast<float>(C_DATA_MANAGER::getPvpSkillCooltimeValue(skill));
    setSkillAttack(m_pBgLayer, skill, 1, levelOf(*slot));
}

AutoCaster::Situation Rival::situation() const {
    AutoCaster::Situation situation{.attacking = isAttack() && !getIsSturn(), .missingHp = m_dMaxHp - m_dHp};
    const auto& skills = sheet().skills;
    for (int slot = 0; slot < HeroSheet::kSkillSlots; ++slot) {
        const int skill = skills[slot].index;
        situation.slots[slot] = {.skill = skill,
                                 .ready = !m_bSkillCooling[slot] && m_fCoolTime[skill] <= 0,
                                 .affordable = m_dMp - m_dSkillMp[skill] >= 0};
        if (skill == SkillIndex::Heal) {
            // With an effect value of 250 and a magic attack of 400 this is 250 * 0.01 * 400 =
            // 1000 health. If no slot holds the heal, the field keeps its default.
            situation.heal =
                C_DATA_MANAGER::getPvpSkillEffectValue(SkillIndex::Heal, levelOf(slot)) * kHealPerPoint * m_dAtkMagic;
        }
    }
    return situation;
}

void Rival::onHit(const rules::Hit& hit, HitSource source) {
    if (traits_.countsTowerDamage && source != HitSource::Projectile) player().setTowerDamage(hit.amount);
}

void Rival::onDie() {
    if (traits_.fallsInSlowMotion) {
        engine::log("log = hero01 die");
        director().setTimeScale(kSlowMotion);
    } else {
        effects::show(kSmoke, m_pSprite, onBody({0, -30}));
    }
    playSound(traits_.deathVoice(sheet().costume));
    units().killClonesOf(this);
    switch (traits_.reward) {
        case Reward::OpponentsItem: dropOpponentsItem(); break;
        case Reward::TowerSpoils: payTowerSpoils(); break;
        case Reward::None: break;
    }
}

void Rival::onDead() {
    // Goes back to the pace that units() holds, or to 1 if it holds none. A kind that falls in
    // smoke leaves the time scale alone, as its onDie never slowed it.
    if (traits_.fallsInSlowMotion) director().setTimeScale(units().pace().value_or(1));
}
