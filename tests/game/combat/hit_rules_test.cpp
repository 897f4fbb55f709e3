/*
 * Pins down how a hit of 1000 is resolved for each kind of unit: whether it lands, kills or is
 * critical, what defence leaves of it, and how far it knocks the target back. A table of expected
 * numbers drives the tests that run once for every profile, while the plain tests probe single
 * rules with a profile picked for them. Chance comes from a scripted list of draws, so the order
 * in which the rules draw is itself under test: the hit first, then the kill, then the critical.
 */
#include "game/combat/rules/hit_rules.h"

#include <gtest/gtest.h>

#include "game/combat/rules/hit_profile.h"
#include "game/core/chance.h"

namespace {

using namespace hit_profiles;
using namespace rules;
using Kind = Hit::Kind;

constexpr int kLowest = 0;     // lands every blow and wins every roll that can be won
constexpr int kHighest = 999;  // loses every roll short of a certainty
constexpr Attacker kSure{.accuracy = 500};
// With 6000 of 10000 hp, a share of what is left, of what is lost and of the maximum come to three
// different amounts, so a kill that takes the wrong share shows.
constexpr Defender kHurtBoss{.hp = 6000, .maxHp = 10000, .setUpHp = 10000, .boss = true};

// The draws are taken by value, so each call plays its script from the start and the caller cannot
// see how many were used. Tests that count draws call resolveBlow with a ScriptedChance of their
// own instead.
Hit blow(const HitProfile& profile, const std::optional<Attacker>& attacker, const Defender& defender,
         ScriptedChance draws, double incoming = 1000) {
    return resolveBlow(incoming, attacker, defender, profile.rules.blow, draws);
}

Hit skill(const HitProfile& profile, int index, const Defender& defender, ScriptedChance draws = {}) {
    return resolveSkill(1000, index, defender, profile.rules.skill, draws);
}

// Works on a copy, so calls nest: the inner one starts from kHurtBoss and the outer one adds its
// stat to that result.
Defender with(float Defender::*stat, float value, Defender defender = kHurtBoss) {
    defender.*stat = value;
    return defender;
}

/// What each kind of unit makes of the same hits of 1000.
struct Expected {
    const char* name;
    HitProfile profile;
    // 40.5 less 10.75 is a chance of 29.75 percent, or 297.5 in draws of a thousand, so 297 is the
    // last to land. The stage hero alone lands up to 300.
    int lastLandingDraw;   // accuracy 40.5 against dodge 10.75
    int floorDraw;         // accuracy 20 against dodge 30; negative when nothing lands
    double throughArmour;  // defence 120
    double blowKill;       // what a certain instant kill takes from kHurtBoss; 0 when it is not rolled
    // Penetration beyond the defence either raises the damage, 10 less 30 making 1200 of 1000, or
    // is left out, when 10 percent is simply taken off and 900 remains.
    double piercedSkill;   // magic defence 10 against the target's magic penetration of 30
    double wardedSkill;    // magic defence 120
    double skillKill;      // as blowKill, for the dark spear
    double armouredShot;   // defence 30 against the target's penetration of 10
    double elementBonus;   // element attack 25
};

// clang-format off
const Expected kExpected[] = {
    {"stageHero",      stageHero(),      300,  -1,  10,    0, 1200,  1,    0,  800,   0},
    {"pvpHero",        pvpHero(),        297, 200, 100,    0, 1200, 50, 1000, 1000,   0},
    {"raidHero",       raidHero(),       297,  50,  50, 1200, 1200,  1, 1200, 1000,   0},
    {"stageHeroClone", stageHeroClone(), 297, 100,   0, 6000,  900,  1,    0,  800,   0},
    {"pvpHeroClone",   pvpHeroClone(),   297, 200, 100,    0, 1200, 50,    0, 1000,   0},
    {"rivalClone",     rivalClone(),     297, 200, 100,    0, 1200, 50,    0, 1000,   0},
    {"raidBossClone",  raidBossClone(),  297, 200,  50,    0,  900,  1,    0, 1000,   0},
    {"waveMonster",    waveMonster(),    297,  50,   1, 1000,  900,  1, 1000, 1000, 250},
    {"minion",         minion(),         297, 200,   1, 1000,  900,  1, 1000, 1000, 250},
    {"infinityBoss",   infinityBoss(),   297,  50,   1, 1000,  900,  1, 1000, 1000, 250},
    {"vareshMonster",  vareshMonster(),  297,  50,   1, 1000,  900,  1, 1000, 1000, 250},
    {"dragon",         dragon(),         297,  50,   1, 1000,  900,  1, 1000, 1000, 250},
    {"towerBoss",      towerBoss(),      297,  50,   1, 1200,  900,  1, 1000, 1000, 250},
    {"towerDragon",    towerDragon(),    297,  50,   1, 1000,  900,  1, 1000, 1000, 250},
};
// clang-format on

class HitRulesOf : public testing::TestWithParam<Expected> {
protected:
    const Expected& expected = GetParam();
    // Set from `expected`, so it has to stay declared after it: members are initialised in the
    // order of their declaration.
    const HitProfile& profile = expected.profile;
};

// The profile's name becomes part of the test's name, so each has to be unique and hold nothing
// but letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Profiles, HitRulesOf, testing::ValuesIn(kExpected),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_P(HitRulesOf, BlowsLandUpToTheHitChance) {
    const auto lands = [&](float accuracy, float dodge, int draw) {
        return blow(profile, Attacker{.accuracy = accuracy}, with(&Defender::dodge, dodge), {draw}).kind != Kind::Miss;
    };
    EXPECT_TRUE(lands(40.5f, 10.75f, expected.lastLandingDraw));
    EXPECT_FALSE(lands(40.5f, 10.75f, expected.lastLandingDraw + 1));
    // With more dodge than accuracy only the profile's floor is left. Where even that is missing,
    // floorDraw is -1: this line then expects draw 0 to miss, and the next line tries the same
    // draw 0 again.
    EXPECT_EQ(lands(20, 30, std::max(expected.floorDraw, 0)), expected.floorDraw >= 0);
    EXPECT_FALSE(lands(20, 30, expected.floorDraw + 1));
}

TEST_P(HitRulesOf, DefenceLessPenetrationReducesBlowsToTheMinimumAtMost) {
    const auto amount = [&](float defence, float penetration) {
        const Attacker attacker{.accuracy = 500, .penetration = penetration};
        return blow(profile, attacker, with(&Defender::defence, defence), {}).amount;
    };
    // 30 less 10 takes 20 percent off, leaving 800. In a blow, penetration beyond the defence
    // gains nothing, so 10 against 30 stays at 1000, unlike some skills. A defence of 120 would
    // turn the damage negative, and the profile's minimum takes over.
    EXPECT_NEAR(amount(30, 10), 800, 1e-3);
    EXPECT_EQ(amount(10, 30), 1000);
    EXPECT_NEAR(amount(120, 0), expected.throughArmour, 1e-3);
}

TEST_P(HitRulesOf, InstantKillsAreRolledOnlyWhereTheyApply) {
    ScriptedChance draws{kLowest, kLowest, kLowest};
    const Hit hit =
        resolveBlow(1000, Attacker{.accuracy = 500, .instantKill = 1}, kHurtBoss, profile.rules.blow, draws);
    EXPECT_EQ(hit.kind, expected.blowKill > 0 ? Kind::InstantKill : Kind::Normal);
    EXPECT_NEAR(hit.hpLeft, kHurtBoss.hp - (expected.blowKill > 0 ? expected.blowKill : 1000), 1e-3);
    // Two draws in either case: a kill that is won ends the rolling, and a profile that rolls no
    // kill goes on to the critical. The attacker has no critical chance, so even the lowest draw
    // leaves that blow normal.
    EXPECT_EQ(draws.drawsMade(), 2) << "the hit roll, then either the kill or the critical";

    const Hit speared = skill(profile, SkillIndex::DarkSpear, kHurtBoss, {kLowest});
    EXPECT_EQ(speared.kind, expected.skillKill > 0 ? Kind::InstantKill : Kind::Normal);
    EXPECT_NEAR(speared.amount, expected.skillKill > 0 ? expected.skillKill : 1000, 1e-3);
}

TEST_P(HitRulesOf, SkillsMeetMagicDefenceAndProjectilesMostlyNothing) {
    const Defender pierced = with(&Defender::targetMagicPenetration, 30, with(&Defender::magicDefence, 10));
    EXPECT_NEAR(skill(profile, SkillIndex::Slash, pierced).amount, expected.piercedSkill, 1e-3);
    EXPECT_NEAR(skill(profile, SkillIndex::Slash, with(&Defender::magicDefence, 120)).amount, expected.wardedSkill,
                1e-3);

    // Where shots heed defence, 30 less 10 leaves 800 of 1000; elsewhere all 1000 pass. A negative
    // incoming amount still deals 1, so a shot never heals.
    const Defender armoured = with(&Defender::targetPenetration, 10, with(&Defender::defence, 30));
    EXPECT_NEAR(resolveProjectile(1000, armoured, profile.rules.projectile).amount, expected.armouredShot, 1e-3);
    EXPECT_EQ(resolveProjectile(-5, kHurtBoss, profile.rules.projectile).amount, 1);
}

TEST_P(HitRulesOf, ElementAttackAddsASecondAmount) {
    Defender defender = kHurtBoss;
    defender.elementAttack = 25;
    const Hit hit = blow(profile, kSure, defender, {});
    // Profiles without an element share may leave the bonus empty, which counts as 0 here. Where
    // it applies, 25 percent of 1000 adds 250, and both amounts come off: 6000 less 1000 less 250
    // is 4750.
    EXPECT_NEAR(hit.elementBonus.value_or(0), expected.elementBonus, 1e-3);
    EXPECT_NEAR(hit.hpLeft, 5000 - expected.elementBonus, 1e-3);
}

TEST(HitRules, CriticalsScaleByDamageLessResistanceButNeverHeal) {
    const Attacker attacker{.accuracy = 500, .critical = 25, .criticalDamage = 150};
    const auto strike = [&](float resistance, int draw) {
        const Defender defender =
            with(&Defender::criticalDamageResistance, resistance, with(&Defender::criticalResistance, 5));
        // The player's hero in a duel rolls no instant kill, so the second draw of the script is
        // the critical's.
        return blow(pvpHero(), attacker, defender, {kLowest, draw});
    };
    // A critical chance of 25 less a resistance of 5 is 20 percent: 199 wins and 200 loses.
    EXPECT_EQ(strike(30, 200).kind, Kind::Normal);
    EXPECT_EQ(strike(30, 199).kind, Kind::Critical);
    // 150 less 30 adds 120 percent, making 2200. A resistance of 200 turns the addition into minus
    // 50 percent and halves the blow; 400 would make it minus 250 percent, which stops at 0 and
    // leaves the hp untouched.
    EXPECT_NEAR(strike(30, 199).amount, 2200, 1e-3);
    EXPECT_NEAR(strike(200, 0).amount, 500, 1e-3);
    EXPECT_EQ(strike(400, 0).amount, 0);
    EXPECT_EQ(strike(400, 0).hpLeft, kHurtBoss.hp);
}

TEST(HitRules, DrawsComeInTheOrderHitKillCritical) {
    const Attacker attacker{.accuracy = 50, .instantKill = 10, .critical = 30};
    const Defender resisting = with(&Defender::instantKillResistance, 4);
    // The hit roll includes its limit, so with an accuracy of 50 a draw of 500 lands and 501
    // misses. The other two exclude theirs: a kill chance of 10 less 4 wins up to 59, and a
    // critical chance of 30 up to 299. The 0s after the miss would win both later rolls if these
    // were still made.
    EXPECT_EQ(blow(waveMonster(), attacker, resisting, {501, 0, 0}).kind, Kind::Miss);
    EXPECT_EQ(blow(waveMonster(), attacker, resisting, {500, 59, kHighest}).kind, Kind::InstantKill);
    EXPECT_EQ(blow(waveMonster(), attacker, resisting, {500, 60, 299}).kind, Kind::Critical);
    EXPECT_EQ(blow(waveMonster(), attacker, resisting, {500, 60, 300}).kind, Kind::Normal);
}

TEST(HitRules, ABlowWithoutAttackerLandsOnlyOnZeroAndRollsNothingElse) {
    EXPECT_EQ(blow(waveMonster(), std::nullopt, kHurtBoss, {1}).kind, Kind::Miss);
    ScriptedChance draws{0};
    EXPECT_EQ(resolveBlow(1000, std::nullopt, kHurtBoss, waveMonster().rules.blow, draws).kind, Kind::Normal);
    // Neither the kill nor the critical is rolled, since both chances would come from the
    // attacker.
    EXPECT_EQ(draws.drawsMade(), 1);
}

TEST(HitRules, OnlySpearAndReaperKillAndAPlainMonsterLosesEverything) {
    const Defender plain{.hp = 6000, .maxHp = 10000, .setUpHp = 10000};
    // Against a target that is no boss the kill takes all the hp. The spear wins on draws up to 1
    // and the reaper up to 3.
    EXPECT_EQ(skill(waveMonster(), SkillIndex::DarkSpear, plain, {1}).hpLeft, 0);
    EXPECT_EQ(skill(waveMonster(), SkillIndex::DarkSpear, plain, {2}).kind, Kind::Normal);
    EXPECT_EQ(skill(waveMonster(), SkillIndex::GrimReaper, plain, {3}).hpLeft, 0);
    EXPECT_EQ(skill(waveMonster(), SkillIndex::GrimReaper, plain, {4}).kind, Kind::Normal);

    ScriptedChance draws{0};
    EXPECT_EQ(resolveSkill(1000, SkillIndex::Dragon, plain, waveMonster().rules.skill, draws).kind, Kind::Normal);
    // A skill that cannot kill must not draw at all, or every later draw of the battle would
    // shift.
    EXPECT_EQ(draws.drawsMade(), 0);
}

TEST(HitRules, OverkillIsReportedWholeUpToMaxHpOrUpToWhatWasLeft) {
    Defender defender = kHurtBoss;
    defender.elementAttack = 10;
    const auto overkill = [&](Overkill form) {
        HitProfile profile = waveMonster();
        profile.rules.blow.overkill = form;
        return blow(profile, kSure, defender, {}, 50000);
    };
    // A blow of 50000 meets 6000 hp. Reported whole, its element share is 10 percent of 50000, or
    // 5000.
    EXPECT_EQ(overkill(Overkill::Whole).amount, 50000);
    EXPECT_NEAR(*overkill(Overkill::Whole).elementBonus, 5000, 1e-3);
    EXPECT_EQ(overkill(Overkill::ReportUpToMaxHp).amount, 10000);
    // Only the report is cut to 10000, and the share follows the report, 1000. The hp still loses
    // the full 50000, so it ends far below zero, unlike the form capped at what was left, which
    // stops at 0 and drops the share.
    EXPECT_NEAR(overkill(Overkill::ReportUpToMaxHp).hpLeft, 6000 - 50000 - 1000, 1e-3);
    EXPECT_EQ(overkill(Overkill::CapAtHpLeft).amount, 6000);
    EXPECT_EQ(overkill(Overkill::CapAtHpLeft).hpLeft, 0);
    EXPECT_FALSE(overkill(Overkill::CapAtHpLeft).elementBonus);
}

// 0.01 in single precision is slightly less than a hundredth, so a defence of 100 lets through
// about 2.235e-8 of the damage: 22.35 of 1e9.
TEST(HitRules, PercentFactorsKeepSinglePrecision) {
    // With a double 0.01 this would be exactly 0.
    EXPECT_NEAR(blow(waveMonster(), kSure, with(&Defender::defence, 100), {}, 1e9).amount, 22.35, 0.01);
}

TEST(HitRules, AttackRollsStayBelowTheMaximumInWholeSteps) {
    // The spans of 100.9 and 50 hold no whole step above 100, so they must leave 12345 to the roll
    // up to 1e30, which adds it to 100. For a span of 10, draw 9 is the top step and 10 comes
    // round to the minimum.
    ScriptedChance draws{9, 10, 12345};
    EXPECT_EQ(rollAttack(100, 110, draws), 109);
    EXPECT_EQ(rollAttack(100, 110.9, draws), 100);
    EXPECT_EQ(rollAttack(100, 100.9, draws), 100);
    EXPECT_EQ(rollAttack(100, 50, draws), 100);
    EXPECT_EQ(rollAttack(100, 1e30, draws), 12445);
    // Another player's snapshot may hold any real: spans beyond every integer, or none at all.
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    // The span of 2e308 overflows a double to infinity, and a step of ordinary size is lost when
    // added to -1e308, so the minimum comes back unchanged.
    EXPECT_EQ(rollAttack(-1e308, 1e308, draws), -1e308);
    const double unbounded = rollAttack(7, kInfinity, draws);
    EXPECT_TRUE(std::isfinite(unbounded) && unbounded >= 7) << unbounded;
    // NaN compares false with everything, so a range that ends in it has to fall back to the
    // minimum.
    EXPECT_EQ(rollAttack(7, std::nan(""), draws), 7);
    EXPECT_EQ(rollAttack(-kInfinity, kInfinity, draws), -kInfinity);
}

TEST(KnockBacks, FollowTheTableAndItsGuard) {
    constexpr float kWindow = 270;
    // Each guard is tried on both sides where it matters: Storm takes the player's hero from 60 to
    // 10 but leaves 50 alone, and pushes from the rival's clone by 100 at 269 but not at 270, the
    // window's width.
    const struct {
        HitProfile profile;
        int skill;
        float from;
        float to;
    } cases[] = {
        {pvpHero(), SkillIndex::Storm, 60, 10},
        {pvpHero(), SkillIndex::Storm, 50, 50},
        {pvpHero(), SkillIndex::IceRain, 20, 10},
        {pvpHero(), SkillIndex::StunBlade, 20, 30},
        {raidBossClone(), SkillIndex::GigaLightning, 300, 330},
        {raidBossClone(), SkillIndex::GigaLightning, 50, 50},
        {rivalClone(), SkillIndex::Storm, 269, 369},
        {rivalClone(), SkillIndex::Storm, 270, 270},
        {stageHeroClone(), SkillIndex::StunBlade, 100, 90},
        {waveMonster(), SkillIndex::Meteor, 270, 270},
        {waveMonster(), SkillIndex::StunHammer, 400, 175},
    };
    for (const auto& [profile, skill, from, to] : cases) {
        const KnockBackTable& table = profile.knockBacks;
        EXPECT_EQ(table.destinationX(table.of(skill), from, kWindow), to) << "skill " << skill << " from " << from;
    }
    EXPECT_EQ(stageHeroClone().knockBacks.of(SkillIndex::Copy).move, KnockBack::Move::None);
    // An index past the last skill or below the first must answer with no move rather than read
    // outside the table.
    EXPECT_EQ(pvpHero().knockBacks.of(SkillIndex::Count).move, KnockBack::Move::None);
    EXPECT_EQ(pvpHero().knockBacks.of(-1).move, KnockBack::Move::None);
}

}  // namespace
