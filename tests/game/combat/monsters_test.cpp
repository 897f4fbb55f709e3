/*
 * Spawns wave monsters, minions and infinity bosses on an arena whose tables, saved values and
 * random draws the tests fix beforehand, then moves time on and reads back stats, states, blows,
 * sounds and texts. Saved values and table cells are written before the unit they concern is
 * spawned, and draws are queued before the step that uses them. Expected damage follows from those
 * draws. The last tests look at skeleton files read in the background, so they wait for the
 * reading to end before they ask for the result.
 */
#include <thread>

#include "engine/animation/skeleton_data.h"
#include "game/combat/monster_fixture.h"
#include "game/combat/monsters/boss_monster.h"
#include "game/combat/monsters/monster_columns.h"
#include "game/combat/monsters/wave_monster.h"

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pointwise;
using testing::SizeIs;

namespace {

using WaveMonsters = MonsterArena;

// Difficulty 1 multiplies a wave monster's health, attacks and defence by 1.3 (1000 becomes 1300)
// but adds 15 to penetration, magic defence and accuracy. At difficulty 2 a boss gains only a
// fifth of its health (5000 to 6000) while its attacks double. A minion's row is the same at
// difficulty 2 as a wave monster's at 0, so difficulty must not reach it.
TEST_F(WaveMonsters, TakeTheirStatsFromTheirTableAndTheDifficulty) {
    struct Case {
        const char* name;
        int type;
        bool elite;
        int difficulty;
        std::vector<double> stats;
    };
    using namespace UnitType;
    // clang-format off
    const Case cases[] = {
        //                                 hp  attacks          def pen mdef mpen crt  dmg  acc dod  resistances
        {"wave",        UnitType::Monster, false, 0, {1000, 100, 200, 300,    10, 11, 12, 0,  13, 14,  95, 15, 16, 17, 18}},
        {"wave x1.5",   UnitType::Monster, false, 1, {1300, 130, 260, 390,    13, 26, 27, 0,  13, 14, 110, 15, 38.5, 62, 21}},
        {"elite x2",    UnitType::Monster, true,  2, {2100, 168, 336, 504,    14, 31, 32, 0,  13, 14, 115, 15, 46, 77, 22}},
        {"minion x2",   Minion,            false, 2, {1000, 100, 200, 300,    10, 11, 12, 0,  13, 14,  95, 15, 16, 17, 18}},
        {"boss",        InfinityBoss,      true,  0, {5000, 400, 500, 600,    20, 21, 22, 29, 23, 24,  99, 25, 26, 27, 28}},
        {"boss x2",     InfinityBoss,      true,  2, {6000, 800, 1000, 1200,  20, 41, 42, 29, 23, 24, 119, 25, 66, 107, 29.6}},
    };
    // clang-format on
    for (const Case& c : cases) {
        givenSaved("infinity_stage_difficulty", c.difficulty);
        const C_UNIT* unit = spawn(entering(c.type, c.elite));
        EXPECT_THAT(statsOf(*unit), Pointwise(DoubleNear(1e-3), c.stats)) << c.name;
        EXPECT_EQ(unit->getHp(), unit->getMaxHp()) << c.name;
    }
}

// Stages 2001 and 2500 share row 612 and 2501 already reads row 642, so these cases pin both ends
// of one land.
TEST_F(WaveMonsters, ComeFromTheLandOfTheStageButMinionsFromTheFirst) {
    // Clears the element of the same monster in every land, so that an element of 4 can only come
    // from the one row marked below.
    for (int row = 1; row <= rowCount(Table::MonsterList); row += kMonstersPerLand) {
        setCells(Table::MonsterList, row + kKind - 1, {{5, 0}});
    }
    const std::pair<int, int> stageAndRow[] = {{700, 192}, {2001, 612}, {2500, 612}, {2501, 642}, {3500, 672}};
    for (const auto& [stage, row] : stageAndRow) {
        givenSaved("stage_infinity_num", stage);
        setCells(Table::MonsterList, row, {{5, 4}});
        EXPECT_EQ(addMonster()->getUnitProp(), 4) << stage;
        // The stage's row still holds 4 here, so a 0 shows that the minion was not read from it.
        EXPECT_EQ(spawn(entering(UnitType::Minion))->getUnitProp(), 0) << stage;
        // Takes the mark back, or a later stage that wrongly read this row would still find a 4.
        setCells(Table::MonsterList, row, {{5, 0}});
    }
}

TEST_F(WaveMonsters, BeyondTheTableFightAndPayAsItsLastRow) {
    const int last = rowCount(Table::MonsterStat);
    setCells(Table::MonsterStat, last, {{2, 777}, {18, 10000}});
    UnitSetup setup = entering(UnitType::Monster);
    // Three levels past the last row: the health of 777 and the pay below can only come from that
    // last row.
    setup.level = last + 3;
    C_UNIT* monster = spawn(setup);
    EXPECT_EQ(monster->getHp(), 777);
    monster->setDie();
    // Nothing waits between the death and these checks: experience and the dropped item are booked
    // within setDie itself, not when the body disappears.
    EXPECT_GT(player().getTotalExp(), 0);
    EXPECT_EQ(player().getQuest_Story_Value(StoryQuest::ItemsDropped), 1);
}

TEST_F(WaveMonsters, RunInAndStrikeOnceAnAttack) {
    const Dummy* hero = addDummy(UnitType::Hero, kHeroX);
    C_UNIT* monster = spawn(entering(UnitType::Monster, false, 400));
    // Each blow uses two draws, and the second is added to the least attack of 100: 42 gives 142
    // and 99 gives 199.
    draws.add({12, 42, 0, 99});
    wait(0.95f);
    EXPECT_EQ(monster->getUnitState(), C_UNIT::RUN);
    // At 1.5 s the swing is heard but has not landed. The blow follows by 1.65 s, so sound and
    // damage are separate moments of one attack.
    wait(0.55f);
    EXPECT_THAT(takeSounds(), ElementsAre("sounds/mon_attack.mp3"));
    EXPECT_THAT(hero->blows, IsEmpty());
    wait(0.15f);
    ASSERT_THAT(hero->blows, SizeIs(1));
    EXPECT_EQ(hero->blows[0].damage, 142);

    // This reaches 3.7 s, still inside the first attack. The next wait ends at 3.9 s, just after a
    // second attack begun on time must have landed.
    wait(2.05f);
    EXPECT_THAT(hero->blows, SizeIs(1)) << "the first attack lasts 2.2 s";
    wait(0.2f);
    ASSERT_THAT(hero->blows, SizeIs(2));
    EXPECT_EQ(hero->blows[1].damage, 199);
    EXPECT_THAT(takeSounds(), ElementsAre("sounds/mon_attack.mp3"));
}

// The stun arrives 0.2 s in, before the first blow. It still holds 2.1 s later and is over after 3
// s, by which time exactly one blow has landed: the interrupted one is not made up for.
TEST_F(WaveMonsters, LoseTheirBlowToAStunAndFightOnAfterIt) {
    const Dummy* hero = addDummy(UnitType::Hero, kHeroX);
    C_UNIT* monster = addMonster();
    wait(0.2f);
    monster->setSkillHit(1, SkillIndex::StunHammer, 2, 0);
    wait(2.1f);
    EXPECT_TRUE(monster->getIsSturn());
    EXPECT_THAT(hero->blows, IsEmpty());
    wait(0.9f);
    EXPECT_FALSE(monster->getIsSturn());
    EXPECT_THAT(hero->blows, SizeIs(1));
}

TEST_F(WaveMonsters, CountAnInstantKillOnlyByABlowOnAWaveMonster) {
    const auto counted = [] { return player().getQuest_Daily_Value(DailyQuest::InstantKill); };
    // With this cell at -100 and draws of 0 the blow kills outright. Its damage of 1 could not do
    // so against a health of 1000, so every death here is an instant kill.
    setCells(Table::MonsterStat, kLevel, {{30, -100}});
    Dummy* hero = addDummy(UnitType::Hero, kHeroX);
    const auto kill = [&](int type, bool bySkill) {
        C_UNIT* monster = spawn(entering(type));
        draws.add({0, 0});
        bySkill ? monster->setSkillHit(1, SkillIndex::GrimReaper, 0, 0) : monster->setHit(1, hero, 0);
        EXPECT_TRUE(monster->isDie());
    };
    // Both kills that must not count come first, while the counter is still 0. It is never reset
    // between kills.
    kill(UnitType::Minion, false);
    kill(UnitType::Monster, true);
    EXPECT_EQ(counted(), 0);
    for (int kills = 1; kills <= 11; ++kills) {
        kill(UnitType::Monster, false);
        // The eleventh kill leaves the count at 10, where the daily quest stops.
        EXPECT_EQ(counted(), std::min(kills, 10));
    }
}

TEST_F(WaveMonsters, AnElitesDeathSlowsTimeUntilItIsGone) {
    givenSaved("game_speed", 2.0);
    const float speed = player().getGameSpeed();
    // With a speed of 1 the boss's case could not tell a return to normal time from a return to
    // the player's speed.
    ASSERT_NE(speed, 1);
    const std::tuple<int, bool, float, float> cases[] = {{UnitType::Monster, false, speed, speed},
                                                         {UnitType::Monster, true, 0.4f * speed, speed},
                                                         {UnitType::InfinityBoss, true, 0.4f * speed, 1}};
    for (const auto& [type, elite, dying, gone] : cases) {
        // The count runs on through the cases, so each one compares with its own start.
        const int kills = player().getDeadMonEa();
        C_UNIT* monster = spawn(entering(type, elite));
        monster->setDie();
        EXPECT_FLOAT_EQ(director().getTimeScale(), dying);
        wait(1.5f);
        EXPECT_TRUE(monster->isDead());
        EXPECT_FLOAT_EQ(director().getTimeScale(), gone);
        EXPECT_EQ(player().getDeadMonEa(), kills + 1);
    }
}

using Bosses = MonsterArena;

TEST_F(Bosses, PushedBeforeTheirFirstRunStillComeHome) {
    C_UNIT* boss = addBoss(260);
    boss->setSkillHit(1, SkillIndex::Storm, 0, 0);
    wait(0.25f);
    EXPECT_EQ(boss->getUnitState(), C_UNIT::RUN) << "a push ends in its run, not in another idle second";
    wait(1);
    EXPECT_EQ(boss->bodyPosition(), (Vec2{kHomeX, kGroundY}));
}

TEST_F(Bosses, RestBetweenActionsAndTossForTheirSkill) {
    const Dummy* hero = addDummy(UnitType::Hero, kHeroX);
    C_UNIT* boss = addBoss(190);
    // The 7 lands on top of the boss's least attack of 400, hence the 407 below.
    draws.add({0, 7});
    wait(0.95f);
    EXPECT_EQ(boss->getUnitState(), C_UNIT::IDLE);
    wait(1.5f);
    ASSERT_THAT(hero->blows, SizeIs(1));
    EXPECT_EQ(hero->blows[0].damage, 407);
    EXPECT_EQ(boss->getUnitState(), C_UNIT::IDLE);

    // The toss.
    draws = {0};
    while (boss->getUnitState() == C_UNIT::IDLE) step();
    EXPECT_EQ(boss->getUnitState(), C_UNIT::SKILL_ATTACK);
    // Each boss owns three taunts, numbered 3 * number - 2 to 3 * number; 4 to 6 are those of boss
    // number 2.
    EXPECT_TRUE(shows(text({"boss_text", 4})) || shows(text({"boss_text", 5})) || shows(text({"boss_text", 6})));
    wait(0.9f);
    shot("boss_taunt");
    wait(1.9f);
    EXPECT_EQ(boss->getUnitState(), C_UNIT::IDLE);
    EXPECT_THAT(hero->skillHits, SizeIs(5));
    // Five hits of 120 add up to 600, the boss's third attack figure.
    for (const auto& hit : hero->skillHits) EXPECT_EQ(hit.damage, 120);

    // Assigning replaces whatever is still queued, so this 1 decides the next action: 0 chose the
    // skill, 1 the plain attack.
    draws = {1};
    while (boss->getUnitState() == C_UNIT::IDLE) step();
    EXPECT_EQ(boss->getUnitState(), C_UNIT::ATTACK);
}

TEST_F(Bosses, CastTheirElementsSpecialSkillOnceAtHalfHealth) {
    struct Case {
        int element;
        // Health right after the cast. Element 1 is back at its full 5000, while the others stand
        // at exactly half, though the hits alone would leave 1501.
        double hp;
        std::vector<double> stats;
    };
    // clang-format off
    const Case cases[] = {
        {1, 5000, {5000, 400, 500, 600, 20, 21, 22, 29, 23, 24, 99, 25, 26, 27, 28}},
        {2, 2500, {5000, 400, 500, 600, 50, 21, 80, 29, 23, 24, 99, 25, 26, 27, 28}},
        {3, 2500, {5000, 600, 750, 900, 20, 21, 22, 29, 23, 24, 99, 25, 26, 27, 28}},
        {4, 2500, {5000, 400, 500, 600, 20, 21, 22, 29, 53, 74, 99, 25, 26, 27, 28}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        setCells(Table::InfinityBossStage, kBoss, {{5, c.element}});
        C_UNIT* boss = addBoss();
        // Leaves 2501 of 5000, one point above half, so the boss must stay idle.
        boss->setTouchHit(2499);
        step();
        EXPECT_EQ(boss->getUnitState(), C_UNIT::IDLE);
        boss->setTouchHit(1000);
        wait(0.6f);
        shot("boss_special_" + std::to_string(c.element));
        EXPECT_TRUE(shows(text({"boss_special_text", c.element})));
        EXPECT_EQ(boss->getHp(), c.hp);

        // Leaves 10 points, far below half again. A second cast would lift the health or change
        // the stats once more, and neither happens.
        boss->setTouchHit(c.hp - 10);
        wait(2.4f);
        EXPECT_EQ(boss->getHp(), 10);
        EXPECT_EQ(statsOf(*boss), c.stats);
        units().deleteAll();
    }
}

TEST_F(Bosses, OfLightSummonMinionsThatDieAndPayWithThem) {
    setCells(Table::InfinityBossStage, kBoss, {{5, 5}});
    C_UNIT* boss = addBoss(230);
    boss->setTouchHit(2500);
    // Queued after the hit, because it is the next step that calls the minions and takes these
    // draws. Exactly half the health, 2500, is already low enough.
    draws.add({kKind - 1, 2});
    step();
    EXPECT_EQ(units().getMon()->getUnitType(), UnitType::Minion);
    EXPECT_EQ(units().getMon()->bodyPosition().x, 135 + 450);
    EXPECT_EQ(units().getMon()->getMaxHp(), 1000) << "at the boss's level, and no elite";
    wait(0.9f);
    shot("boss_minions");

    boss->setTouchHit(2500);
    // The minions die inside the call that kills the boss, so none is left to find even before the
    // next step.
    EXPECT_EQ(units().getMon(), nullptr);
    EXPECT_EQ(player().getQuest_Daily_Value(DailyQuest::MonsterKill), 3);
    EXPECT_FLOAT_EQ(director().getTimeScale(), 0.4f * player().getGameSpeed());
}

TEST_F(Bosses, OfLightReadTheirMinionsAheadWithTheDrawsOfAnyOther) {
    const auto minionsRead = [] {
        while (engine::SkeletonData::isReadingAhead()) std::this_thread::yield();
        return engine::SkeletonData::isReady(Monster::kMinionSkeleton, Monster::kMinionAtlas);
    };
    std::vector<int> drawsMade;
    for (const int element : {1, 5}) {
        setCells(Table::InfinityBossStage, kBoss, {{5, element}});
        addBoss();
        // Taken before the boss is deleted, so the two numbers compare a boss without minions and
        // one with them at the same moment.
        drawsMade.push_back(draws.drawsMade());
        units().deleteAll();
    }
    EXPECT_TRUE(minionsRead());
    // So a battle goes as it would without the read: its minions are drawn when they are called up.
    EXPECT_EQ(drawsMade[0], drawsMade[1]);
}

TEST_F(Bosses, ReadTheGlowOfTheirSpecialSkillAheadAsTheyCome) {
    setCells(Table::InfinityBossStage, kBoss, {{5, 2}});
    addBoss();
    while (engine::SkeletonData::isReadingAhead()) std::this_thread::yield();
    // The boss has not cast anything yet, so only the reading begun at its arrival can have made
    // these files ready.
    EXPECT_TRUE(
        engine::SkeletonData::isReady("images/skill/skill_04/skeleton.json", "images/skill/skill_04/skeleton.atlas"));
}

TEST_F(Bosses, AllHaveTheirPicturesAnimationsAndWords) {
    for (int number = 1; number <= rowCount(Table::InfinityBossStage); ++number) {
        UnitSetup setup = entering(UnitType::InfinityBoss, true);
        setup.num = number;
        auto* boss = static_cast<BossMonster*>(create(setup));
        // Runs through every state by number, so a boss lacking one of the animations is met here
        // and not in the middle of a battle.
        for (int state = 0; state < C_UNITSTATE::kStateCount; ++state) boss->changeAni(C_UNIT::State(state));
        // Bosses numbered above 30 are drawn mirrored, which shows as a negative horizontal scale.
        EXPECT_EQ(boss->getSkeleton()->getScaleX() < 0, number > 30) << number;
        for (int taunt = 0; taunt < 3; ++taunt) EXPECT_NE(text({"boss_text", 3 * number - taunt}), "");
        units().deleteAll();
    }
}

}  // namespace
