/*
 * Builds the records that say how each kind of unit takes a hit: the constants for the damage
 * sums, the sounds and the knock-back table. Each function returns a fresh value, so a caller may
 * change its copy without touching another unit's. Many profiles start from another one and
 * overwrite a few fields: boss starts from waveMonster, dragon and towerBoss from boss,
 * towerDragon from dragon. A change to waveMonster or boss therefore reaches everything built on
 * it, and the overrides have to come after the base is made.
 */
#include "game/combat/rules/hit_profile.h"

namespace hit_profiles {
namespace {

using rules::InstantKill;
using rules::KnockBack;
using Edge = rules::KnockBackTable::Edge;

// The share matters for units flagged as bosses; others lose all their hit points to an instant
// kill. A boss set up with 5000 loses 500 each time, however little it has left.
constexpr InstantKill kTenthOfSetUpHp{InstantKill::Takes::OfSetUpHp, 0.1f};
// Shrinks with the boss: 1000 left loses 200, then 800 left loses 160.
constexpr InstantKill kFifthOfCurrentHp{InstantKill::Takes::OfCurrentHp, 0.2f};
// Share 1 makes a defender flagged as a boss lose everything too.
constexpr InstantKill kAllHp{InstantKill::Takes::OfCurrentHp, 1};

// At least 200 per mille to hit, and an incoming 500 keeps at least 50 before any critical factor.
constexpr rules::BlowRules kDuelBlow{.hitFloor = 200, .minimum = {.share = 0.1f}};
constexpr rules::SkillRules kDuelSkill{.penetration = true, .minimum = {.share = 0.05f}};

constexpr float kLeftMargin = 50;
constexpr float kRightMargin = 50;
/// Of every boss table: 0 for a grunt, 1 for a cry.
constexpr int kBossKillVoiceColumn = 28;

/// The pushes of the player's duelling hero; `direction` is -1 for leftward.
rules::KnockBackTable duelKnockBacks(float direction) {
    // The direction turns the ordinary pushes, but the stun slide is 10 rightward either way. The
    // guard stays on the left edge for both directions, so a unit at x 50 or less is not moved by
    // the guarded pushes.
    return rules::heroKnockBacks(Edge::Left, kLeftMargin,
                                 {.slash = 10 * direction,
                                  .meteor = 5 * direction,
                                  .lightning = 10 * direction,
                                  .gigaLightning = 30 * direction,
                                  .storm = 50 * direction,
                                  .iceRain = 10 * direction,
                                  .reaperAndDragon = 50 * direction,
                                  .stunSlide = 10});
}

rules::KnockBackTable monsterKnockBacks() {
    using enum KnockBack::Move;
    // No stun time is set here, so the skill's own applies unless boss() fills one in. In a window
    // 800 wide the unit goes to x 440.
    const KnockBack stun{.move = ToCentre, .distance = 40, .then = KnockBack::Then::Stun};

    rules::KnockBackTable table = rules::heroKnockBacks(
        Edge::Right, 0, {.slash = 25, .lightning = 30, .gigaLightning = 10, .storm = 100, .reaperAndDragon = 10});
    // The hero table moves a unit freely for this skill. Replacing the row makes the push guarded,
    // and the 0.1 seconds must be repeated because a fresh row would fall back to 0.2.
    table.bySkill[SkillIndex::Meteor] = {.move = Guarded, .distance = 5, .seconds = 0.1f};
    table.bySkill[SkillIndex::IceRain] = {.move = Guarded, .distance = 10, .seconds = 0.1f};
    // Replaces the hero stun of three seconds, which is why the pushes above need no stun slide.
    table.bySkill[SkillIndex::StunBlade] = stun;
    table.bySkill[SkillIndex::StunHammer] = stun;
    return table;
}

/// The pushes of a unit that fights the player's side from the right, as heroes are pushed.
rules::KnockBackTable pushedRightLikeAHero() {
    // The stun slide is left at 0, so a stunned unit stays where it is.
    return rules::heroKnockBacks(Edge::Right, kRightMargin,
                                 {.slash = 10,
                                  .meteor = 5,
                                  .lightning = 10,
                                  .gigaLightning = 30,
                                  .storm = 50,
                                  .iceRain = 5,
                                  .reaperAndDragon = 50});
}

/// The berserk skill hits nobody at present; should it ever, it throws the campaign's monsters back as a storm does,
/// only half as far.
void pushedByBerserk(HitProfile& profile, KnockBack::Then then) {
    // Replaces the whole row, including the follow-up that boss() has put there. That is why
    // bosses pass ResumeRun again, and why this call belongs after boss().
    profile.knockBacks.bySkill[SkillIndex::Berserk] = {.move = KnockBack::Move::Guarded, .distance = 50, .then = then};
}

void capAtHpLeft(rules::HitRules& rules) {
    rules.blow.overkill = rules::Overkill::CapAtHpLeft;
    rules.skill.overkill = rules::Overkill::CapAtHpLeft;
    rules.projectile.overkill = rules::Overkill::CapAtHpLeft;
}

}  // namespace

// The knock-back table stays at its defaults, so no skill moves this unit.
HitProfile stageHero() {
    return {.rules = {.blow = {.wholeAccuracy = true, .minimum = {.share = 0.01f}},
                      .skill = {.penetration = true},
                      .projectile = {.defence = true}}};
}

HitProfile pvpHero() {
    HitProfile profile{
        .rules = {.blow = kDuelBlow, .skill = kDuelSkill}, .skillEndsStun = true, .knockBacks = duelKnockBacks(-1)};
    // The shared duel rules have no skill kill, so among their users just this profile lets the
    // dark spear and the grim reaper roll for one.
    profile.rules.skill.kill = kTenthOfSetUpHp;
    return profile;
}

HitProfile raidHero() {
    HitProfile profile{.rules = {.blow = {.hitFloor = 50, .kill = kFifthOfCurrentHp, .minimum = {.share = 0.05f}},
                                 .skill = {.kill = kFifthOfCurrentHp, .penetration = true}},
                       .skillEndsStun = true,
                       .knockBacks = duelKnockBacks(-1)};
    // Without a value the stun lasts as long as the skill says; the stun hammer keeps its fixed
    // three seconds.
    profile.knockBacks.bySkill[SkillIndex::StunBlade].stunSeconds.reset();
    return profile;
}

HitProfile stageHeroClone() {
    // A blow that defence turns negative costs 0 here, not the usual 1.
    HitProfile profile{.rules = {.blow = {.hitFloor = 100, .kill = kAllHp, .minimum = {.whenNegative = 0}},
                                 .projectile = {.defence = true}},
                       .blowMovesBar = false,
                       .knockBacks = {.guardedEdge = Edge::Left, .margin = kLeftMargin}};
    // Only monster skills reach this clone, and they hit with their kind as the index.
    constexpr int kLastMonsterSkill = 5;
    for (int index = 0; index <= kLastMonsterSkill; ++index) {
        profile.knockBacks.bySkill[index] = {.move = KnockBack::Move::Guarded, .distance = -10};
    }
    return profile;
}

HitProfile pvpHeroClone() {
    return {.rules = {.blow = kDuelBlow, .skill = kDuelSkill}, .blowMovesBar = false, .knockBacks = duelKnockBacks(-1)};
}

HitProfile rivalClone() {
    return {.rules = {.blow = kDuelBlow, .skill = kDuelSkill},
            .blowMovesBar = false,
            .knockBacks = rules::heroKnockBacks(Edge::Right, 0,
                                                {.slash = 25,
                                                 .meteor = 5,
                                                 .lightning = 50,
                                                 .gigaLightning = 50,
                                                 .storm = 100,
                                                 .iceRain = 5,
                                                 .reaperAndDragon = 50})};
}

HitProfile rivalHero() {
    return {
        .rules = {.blow = kDuelBlow, .skill = kDuelSkill}, .skillEndsStun = true, .knockBacks = pushedRightLikeAHero()};
}

HitProfile towerHero() {
    HitProfile profile = rivalHero();
    // An empty Minimum drops the share but still turns a negative result into 1.
    profile.rules.blow.minimum = {};
    profile.rules.blow.overkill = rules::Overkill::CapAtHpLeft;
    profile.rules.skill.minimum = {};
    profile.rules.skill.overkill = rules::Overkill::CapAtHpLeft;
    return profile;
}

HitProfile raidBossClone() {
    return {.rules = {.blow = {.hitFloor = 200, .minimum = {.share = 0.05f}}},
            .blowMovesBar = false,
            .knockBacks = duelKnockBacks(1)};
}

// The voice pointer is stored, not the text, so the string must outlive the profile. It is also
// compared with kGrunt by address, so pass the hit_sounds constants.
HitProfile raidBoss(float skillKillShare, const char* voice) {
    const HitSound withVoice{.voice = voice};
    HitProfile profile{
        .rules = {.blow = {.hitFloor = 50, .kill = kFifthOfCurrentHp, .penetration = false, .elementBonus = true},
                  .skill = {.kill = {InstantKill::Takes::OfCurrentHp, skillKillShare}}},
        .flash = HitProfile::Flash::LandedBlow,
        .skillEndsStun = true,
        .blowSound = {.voice = nullptr},
        .blowKillSound = {.impact = nullptr, .voice = voice},
        .skillSound = withVoice,
        .skillKillSound = {.voice = voice, .voiceTable = Table::MonsterList, .voiceColumn = 6},
        .knockBacks = pushedRightLikeAHero()};
    // The second boss cries out at every blow, in place of the thud.
    if (voice != hit_sounds::kGrunt) profile.blowSound = {.impact = voice, .voice = nullptr};
    return profile;
}

HitProfile waveMonster() {
    return {.rules = {.blow = {.hitFloor = 50, .kill = kTenthOfSetUpHp, .elementBonus = true},
                      .skill = {.kill = kTenthOfSetUpHp}},
            .gated = false,
            .flash = HitProfile::Flash::EveryBlow,
            .reaction = HitProfile::Reaction::Monster,
            .blowKillSound = kMonsterListVoice,
            .closingSound = false,
            .knockBacks = monsterKnockBacks()};
}

HitProfile minion() {
    HitProfile profile = waveMonster();
    // Raises the least hit chance from 50 to 200 per mille.
    profile.rules.blow.hitFloor = 200;
    // Empty braces restore the default thud and grunt, not silence, and drop the table lookup.
    profile.blowKillSound = {};
    return profile;
}

HitProfile boss(Table table, std::optional<float> stunSeconds) {
    HitProfile profile = waveMonster();
    profile.blowKillSound = {.voiceTable = table, .voiceColumn = kBossKillVoiceColumn};
    for (int skill = 0; skill < SkillIndex::Count; ++skill) {
        // A reference, because the changes below must land in the profile's own table.
        KnockBack& push = profile.knockBacks.bySkill[skill];
        const bool isNudge = skill == SkillIndex::Meteor || skill == SkillIndex::IceRain;
        // Rows without a push also get ResumeRun, as their follow-up is Idle by default. Meteor
        // and ice rain stay Idle, and the stun rows are left for the next line.
        if (push.then == KnockBack::Then::Idle && !isNudge) push.then = KnockBack::Then::ResumeRun;
        // Passing no time clears nothing of value here, since the monster stun rows have none.
        if (push.then == KnockBack::Then::Stun) push.stunSeconds = stunSeconds;
    }
    return profile;
}

HitProfile bossBattle(Table table, std::optional<float> stunSeconds) {
    HitProfile profile = boss(table, stunSeconds);
    // With 400 of 1000 hit points left, a blow of 1500 leaves -1100 and reports 1000.
    profile.rules.blow.overkill = profile.rules.skill.overkill = rules::Overkill::ReportUpToMaxHp;
    return profile;
}

HitProfile infinityBoss() {
    return boss(Table::InfinityBossStage);
}

HitProfile vareshMonster() {
    HitProfile profile = waveMonster();
    profile.blowKillSound = {};
    pushedByBerserk(profile, KnockBack::Then::Idle);
    return profile;
}

HitProfile dragon() {
    HitProfile profile = boss(Table::Dragon);
    profile.blowKillSound = {};
    pushedByBerserk(profile, KnockBack::Then::ResumeRun);
    return profile;
}

HitProfile towerBoss() {
    HitProfile profile = boss(Table::TowerBoss);
    // Changes blows alone; a skill's instant kill still takes a tenth of the set-up hit points.
    profile.rules.blow.kill = kFifthOfCurrentHp;
    pushedByBerserk(profile, KnockBack::Then::ResumeRun);
    // The cap also cuts instant kills: where a tenth of the set-up hit points is 500 and 300 are
    // left, 300 is taken and reported.
    capAtHpLeft(profile.rules);
    return profile;
}

HitProfile towerDragon() {
    HitProfile profile = dragon();
    capAtHpLeft(profile.rules);
    return profile;
}

}  // namespace hit_profiles
