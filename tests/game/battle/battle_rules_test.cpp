/*
 * Checks the battle's rules by calling them directly on tables of cases, with no scene running.
 * Rules that depend on chance take their draws from a ScriptedChance, and the wave tests also
 * compare how many draws were made, so a rule that rolls once too often fails even if its result
 * is right. The potion test reads a unit whose gauges are set by hand.
 */
#include <gtest/gtest.h>

#include "game/battle/potion_bag.h"
#include "game/battle/rules/game_speed.h"
#include "game/battle/rules/infinity_rules.h"
#include "game/battle/rules/varesh_rules.h"
#include "game/combat/units/unit.h"
#include "game/core/chance.h"

namespace {

TEST(StageAdvance, SkipsButNeverPastABoss) {
    // From 50 with 10 points the next stage is 50 + 1 + 10 = 61. From 95 the same sum would be
    // 106, but it stops at 100; once 100 is cleared, 111 is free to reach.
    const struct {
        int cleared, skipPoints, next;
    } cases[] = {{1, 0, 2},       {99, 0, 100},     {100, 0, 101},  {50, 10, 61},   {88, 10, 99},
                 {89, 10, 100},   {95, 10, 100},    {99, 10, 100},  {100, 10, 111}, {3499, 50, 3500},
                 {3500, 0, 3401}, {3500, 50, 3401}, {3600, 5, 3600}};
    for (const auto& [cleared, skipPoints, next] : cases) {
        // The rule returns a difference, which may be negative or zero: 3500 goes to 3401 by -99,
        // and 3600 stays where it is.
        EXPECT_EQ(cleared + rules::stageAdvance(cleared, skipPoints), next) << cleared << " with " << skipPoints;
    }
}

TEST(Waves, RollTheKindFirstAndThenALevelNearTheStage) {
    // The first draw picks the kind: 29 gives number 30, while 30 gives number 1. Stage 9 takes no
    // draw for the level, stage 10 takes two, and a 2 there gives level 12. At 3499 a common
    // monster stops at level 3500 but an elite reaches 3503. A boss takes no draws, and its number
    // is the stage divided by 100.
    const struct {
        bool boss;
        int stage;
        ScriptedChance draws;
        int unitType, number, level;
    } cases[] = {
        {false, 9, {29}, UnitType::Monster, 30, 9},           {false, 10, {30, 2, 0}, UnitType::Monster, 1, 12},
        {false, 99, {4, 3, 2}, UnitType::Monster, 5, 97},     {false, 100, {0, 4, 5}, UnitType::Monster, 1, 104},
        {false, 3499, {0, 4, 0}, UnitType::Monster, 1, 3500}, {true, 1, {6, 9}, UnitType::Monster, 7, 5},
        {true, 3499, {0, 4}, UnitType::Monster, 1, 3503},     {true, 100, {}, UnitType::InfinityBoss, 1, 0},
        {true, 3500, {}, UnitType::InfinityBoss, 35, 0},
    };
    // Copied, because drawing uses up the row's script and the table is const.
    for (auto row : cases) {
        SCOPED_TRACE(row.stage);
        // Read before the roll, while the script is still whole.
        const int draws = row.draws.drawsLeft();
        const auto monster = (row.boss ? rules::rollBossWaveMonster : rules::rollWaveMonster)(row.stage, row.draws);
        EXPECT_EQ(monster.unitType, row.unitType);
        EXPECT_EQ(monster.number, row.number);
        EXPECT_EQ(monster.level, row.level);
        EXPECT_EQ(row.draws.drawsMade(), draws);
    }
}

TEST(VareshWaves, SpreadTheLevelsOnLaterMapsAndNeverDivideByAnEmptyCell) {
    // Stage 19 takes the kind's draw alone; stage 20 takes two more, the first raising the level
    // and the second lowering it: 40 becomes 42 or 38. Results stay between 1 and 3500.
    const struct {
        int stage, level;
        ScriptedChance draws;
        int number, rolled;
    } monsters[] = {
        {19, 40, {29}, 30, 40},          {20, 40, {0, 2, 0}, 1, 42}, {39, 40, {0, 0, 2}, 1, 38},
        {40, 40, {0, 4, 0}, 1, 44},      {40, 1, {0, 0, 4}, 1, 1},   {440, 3500, {0, 4, 0}, 1, 3500},
        {440, 3500, {0, 0, 4}, 1, 3496}, {1, 0, {0}, 1, 1},
    };
    for (auto row : monsters) {
        SCOPED_TRACE(testing::Message() << "stage " << row.stage << " at level " << row.level);
        const int draws = row.draws.drawsLeft();
        const auto monster = rules::rollVareshMonster(row.stage, row.level, row.draws);
        EXPECT_EQ(monster.unitType, UnitType::VareshMonster);
        EXPECT_EQ(std::pair(monster.number, monster.level), std::pair(row.number, row.rolled));
        EXPECT_EQ(row.draws.drawsMade(), draws);
    }

    // The size is the draw plus one while that fits: 4 gives 5, but 5 gives 1. A largest size of 0
    // or -3 still yields one monster.
    for (const auto& [largest, draw, size] : {std::tuple{5, 4, 5}, {5, 5, 1}, {1, 7, 1}, {0, 7, 1}, {-3, 7, 1}}) {
        ScriptedChance draws{draw};
        EXPECT_EQ(rules::rollVareshWaveSize(largest, draws), size) << largest;
    }
}

TEST(VareshWaves, EveryTwentiethStageEndsWithItsDragonAndFreesAPrincess) {
    ScriptedChance draws{6};
    EXPECT_EQ(rules::rollVareshBoss(19, 70, draws).level, 70);
    // The dragon's number is the stage divided by 20, so 440 gives 22. Princesses count from zero,
    // one behind the dragons.
    for (const auto& [stage, dragon] : {std::pair{20, 1}, {40, 2}, {440, 22}}) {
        const auto boss = rules::rollVareshBoss(stage, 70, draws);
        EXPECT_EQ(std::tuple(boss.unitType, boss.number, boss.level), std::tuple(UnitType::Dragon, dragon, 0));
        EXPECT_EQ(rules::princessFreedAt(stage), dragon - 1);
    }
    EXPECT_EQ(rules::princessFreedAt(21), std::nullopt);
    // 460 is a multiple of 20 too, but lies past the last stage, 440.
    EXPECT_EQ(rules::princessFreedAt(460), std::nullopt);
    EXPECT_EQ(rules::nextVareshStage(439), 440);
    EXPECT_EQ(rules::nextVareshStage(440), std::nullopt) << "the campaign ends";
}

TEST(GameSpeed, StepsShowsAndFollowsTheVipBoost) {
    // Taps lead from 1 to 1.25, then to 1.5, or to 2 with VIP, and back to 1. A stored 1.5 runs at
    // 2 under VIP, and a stored 2 falls back to 1.5 without it. Speed 0 is treated as 1.
    const struct {
        float speed;
        bool vip;
        float shown, next, allowed;
    } cases[] = {
        {1, false, 1, 1.25, 1}, {1.25, false, 1.5, 1.5, 1.25}, {1.25, true, 1.5, 2, 1.25}, {1.5, false, 2, 1, 1.5},
        {1.5, true, 2, 1, 2},   {2, false, 3, 1, 1.5},         {2, true, 3, 1, 2},         {3, true, 1, 1, 3},
        {0, false, 1, 1, 1}};
    for (const auto& [speed, vip, shown, next, allowed] : cases) {
        SCOPED_TRACE(testing::Message() << speed << (vip ? " with VIP" : ""));
        EXPECT_EQ(rules::shownSpeed(speed), shown);
        EXPECT_EQ(rules::nextSpeed(speed, vip), next);
        EXPECT_EQ(rules::allowedSpeed(speed, vip), allowed);
    }
}

// Sets the gauges directly, with maxima of 1000 and 500, so no scene or setUnit call is needed.
struct Drinker : C_UNIT {
    Drinker(double hp, double mp, bool hasted) {
        m_dHp = hp, m_dMaxHp = 1000, m_dMp = mp, m_dMaxMp = 500, m_bSpeedUp = hasted;
    }
};

TEST(PotionBag, CallsForWhatWouldLeaveTheGaugeBelowFourFifths) {
    using namespace NAMEINFO;
    // The potions restore 100 health and 50 mana. Four fifths of 1000 less 100 is 700, hence 699
    // and 701; for mana, 400 less 50 is 350. A buff potion is judged by its own buff, so haste
    // does not hold back the damage potion.
    const PotionBag bag({}, {100, 50});
    const struct {
        int kind;
        double hp, mp;
        bool hasted, calledFor;
    } cases[] = {{kPotionHp, 699, 500, false, true},  {kPotionHp, 701, 0, false, false},
                 {kPotionMp, 1000, 349, false, true}, {kPotionMp, 0, 351, false, false},
                 {kPotionSpeed, 0, 0, false, true},   {kPotionSpeed, 0, 0, true, false},
                 {kPotionDamage, 0, 0, true, true}};
    for (const auto& [kind, hp, mp, hasted, calledFor] : cases) {
        EXPECT_EQ(bag.isCalledFor(kind, Drinker(hp, mp, hasted)), calledFor) << kind << ": " << hp << ", " << mp;
    }
}

}  // namespace
