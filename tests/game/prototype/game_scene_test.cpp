#include <gmock/gmock.h>

#include "engine/render/sprite.h"
#include "game/combat/skills/skill_manager.h"
#include "game/prototype/early_fixture.h"
#include "game/prototype/game_scene.h"
#include "game/prototype/princess.h"
#include "game/prototype/stage_monster.h"
#include "game/prototype/timed_cast_hero.h"
#include "game/ui/ui.h"
#include "support/kill_points.h"

namespace {

using testing::IsNull;
using testing::NotNull;

class PrototypeStage : public EarlyArena {
protected:
    PrototypeStage() {
        registerUi();
        scene = Stage::add(C_GAME_SCENE::create());
    }

    C_GAME_SCENE* scene = nullptr;
};

TEST_F(PrototypeStage, ItsCodesMeanItsOwnUnits) {
    for (const int code : {early::Code::Wave, early::Code::UpperWave, early::Code::Boss}) {
        C_UNIT* monster =
            early::create(early::Side::Enemy, {.layer = layer, .unitType = code, .body = {0, 0, 75, 125}});
        EXPECT_THAT(dynamic_cast<early::C_MON_02*>(monster), NotNull()) << code;
        // Filed as an enemy of the live registry, whose searches and strikes find it.
        EXPECT_TRUE(monster->isEnemy());
    }
    C_UNIT* rescued = early::create(early::Side::Player,
                                    {.layer = layer, .unitType = early::Code::Rescued, .body = {0, 0, 100, 100}});
    EXPECT_THAT(dynamic_cast<early::C_PVP_PRINCESS*>(rescued), NotNull());
    EXPECT_TRUE(rescued->isGod());
    EXPECT_THAT(dynamic_cast<early::TimedCastHero*>(scene->hero()), NotNull());
    EXPECT_THAT(early::create(early::Side::Enemy, {.layer = layer, .unitType = 5}), IsNull());
}

TEST_F(PrototypeStage, TheMarkersSpotSetsTheCastsMultiplier) {
    const float middle = C_GAME_SCENE::kStageSize.width / 2;
    const struct {
        float x;
        float multiplier;
    } cases[] = {
        {-302, 1}, {147.9f, 1}, {148, 1.5f}, {192, 2}, {204, 3},  {211.9f, 3},
        {212, 2},  {224, 1.5f}, {268, 1},    {301, 1}, {-303, 1}, {304, 1},
    };
    Sprite* marker = scene->timingMarker();
    ASSERT_THAT(marker, NotNull());
    for (const auto& c : cases) {
        marker->setPositionX(middle + c.x);
        EXPECT_EQ(scene->checkTiming(), c.multiplier) << c.x;
        EXPECT_EQ(scene->timingPoint(), c.multiplier);
    }
    // Half a second after a cast, the marker runs again from the left.
    marker->setPositionX(middle + 204);
    scene->checkTiming();
    step(31);
    EXPECT_LT(marker->getPositionX(), middle - 250);
}

TEST_F(PrototypeStage, AButtonCastsOnceAndNotAgainWhileItCoolsDown) {
    // The first button, where the window shows it.
    const Vec2 button = scene->convertToWorldSpace({0, 0}) + Vec2{85.6f, 53};
    tap(button);
    EXPECT_FALSE(scene->isCooling(0));
    step(60 * 2);
    ASSERT_TRUE(scene->isGameStarted());
    const double mp = scene->hero()->getMp();
    tap(button);
    ASSERT_TRUE(scene->isCooling(0));
    const double afterCast = scene->hero()->getMp();
    EXPECT_LT(afterCast, mp);
    step(30);
    tap(button);
    EXPECT_EQ(scene->hero()->getMp(), afterCast);
}

TEST_F(PrototypeStage, TheUpperWaveAndTheBossAreStageMonsters) {
    step(60 * 2);
    scene->setWave3(0);
    auto* upper = dynamic_cast<early::C_MON_02*>(units().getMon());
    ASSERT_THAT(upper, NotNull());
    EXPECT_EQ(upper->grade(), 0);
    units().deleteAll();
    scene->setWaveBoss(0);
    auto* boss = dynamic_cast<early::C_MON_02*>(units().getMon());
    ASSERT_THAT(boss, NotNull());
    // Stage 1 is neither a tenth nor a hundredth.
    EXPECT_EQ(boss->grade(), 1);
}

TEST_F(PrototypeStage, TheClearBringsInAPrincessWhoStaysStill) {
    step(60 * 2);
    ASSERT_TRUE(scene->isGameStarted());
    units().deleteAll();
    units().adopt(scene->hero(), {.layer = scene->unitLayer(), .unitType = UnitType::Hero});
    scene->checkClear(0);
    C_UNIT* princess = scene->rescued();
    ASSERT_THAT(princess, NotNull());
    EXPECT_FALSE(scene->isGameStarted());
    EXPECT_FALSE(scene->isScheduled(&C_GAME_SCENE::update1));
    // The field's own driver stands for the scene's frame, which has stopped.
    holdStates();
    step(60 * 5);
    // With the frame stopped she neither seeks the hero nor shoots at him.
    EXPECT_THAT(princess->getTargetUnit(), IsNull());
    EXPECT_EQ(princess->getUnitState(), C_UNIT::RUN);
}

TEST_F(PrototypeStage, ACastIsAsStrongAsTheMultiplierSays) {
    C_UNIT* hero = scene->hero();
    const auto strikeOnce = [&](float factor) {
        Dummy* target = addDummy(UnitType::Monster, hero->bodyPosition().x + 60);
        hero->setIdle();
        hero->setSkillAttack(layer, SkillIndex::Slash, factor, 0);
        step(60 * 2);
        const double damage = target->skillHits.empty() ? 0 : target->skillHits.front().damage;
        units().deleteSelectUnit(target);
        return damage;
    };
    const double plain = strikeOnce(1);
    ASSERT_GT(plain, 0);
    EXPECT_NEAR(strikeOnce(3), 3 * plain, 1e-6 * plain);
}

/// The clear's gold and diamond reach the save in the write that moves the stage on: a game killed between two writes
/// kept the reward of a stage that it would play again, and paid it twice.
TEST_F(PrototypeStage, TheClearPaysItsRewardInTheWriteThatMovesTheStageOn) {
    player().addGameGold(250);
    saveStore().flush();
    const double gold = player().getGold();
    const double diamonds = player().getDia();
    const int stage = player().getNowStage();
    const KillPoints kills;
    scene->getStageReward();
    step(60 * 5);
    ASSERT_EQ(player().getNowStage(), stage + 1);
    ASSERT_FALSE(kills.left().empty());
    for (const KillPoints::Left& kill : kills.left()) {
        const bool movedOn = kill.save["now_stage"].asInt() == stage + 1;
        EXPECT_EQ(kill.save["gold"].asDouble(), movedOn ? gold + 500 : gold) << kill.save.toStyledString();
        EXPECT_EQ(kill.save["dia"].asDouble(), movedOn ? diamonds + 1 : diamonds) << kill.save.toStyledString();
    }
}

}  // namespace
