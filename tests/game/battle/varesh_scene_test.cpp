// The campaign's battle, against monsters and dragons that only fall when a test says so.
#include <json/value.h>

#include <cstdlib>

#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "game/battle/battle_fixture.h"
#include "game/battle/battlefield.h"
#include "game/battle/modes/varesh_scene.h"
#include "game/combat/monsters/pickups.h"
#include "game/core/quest_names.h"

namespace {

// Both the waves' monsters and the dragon are replaced by Dummies while a test runs, and the
// destructor registers the real creators again for whatever test follows.
class VareshScene : public BattleFixture {
protected:
    ~VareshScene() override {
        unit_factory::registerType(UnitType::VareshMonster, realMonster_);
        unit_factory::registerType(UnitType::Dragon, realDragon_);
    }

    /// As the map leads there: the stage is chosen and paid for.
    void enterStage(int stage) {
        player().setSelectVareshStageNum(stage);
        // The scene is pushed directly, past the map that would charge for it, so the price is
        // taken here by hand. Of 100 points 90 are left, and the energy quest does not count this
        // payment.
        player().minPowerRoll(10);
        ui::pushScene(SceneId::VareshBattle, {.seconds = 1});
        game.step();
        game.until([] { return !director().isFading(); }, 2, "the fade");
    }
    /// Beats the ten waves, and waits for the boss.
    Dummy& beatWaves() {
        // Each wave must be announced before its monsters are felled, and the loop below goes on
        // until none is left, however many the wave has.
        for (int wave = 1; wave <= 10; ++wave) {
            game.until("WAVE " + std::to_string(wave), 10);
            while (units().getMon()) enemy().setDie();
        }
        game.until("BOSS!!!", 5);
        return enemy();
    }
    void clear() {
        beatWaves().setDie();
        // This picture comes before the box titled Stage Clear, so callers who need the box wait
        // for it themselves.
        game.until("stage_clear.png", 3);
    }
    // setVareshStageNum adds its argument to the number of cleared stages, hence the difference:
    // with 3 cleared, clearUpTo(19) passes 16.
    static void clearUpTo(int stage) { player().setVareshStageNum(stage - player().getVareshStageNum()); }
    // Energy can only be taken and added here, so it is emptied first: 90 - 90 + 20 gives 20.
    static void setEnergy(double points) {
        player().minPowerRoll(player().getPowerRoll());
        player().addPowerRoll(points);
    }
    static double energy() { return player().getPowerRoll(); }
    static int energyQuest() { return player().getQuest_Daily_Value(DailyQuest::VareshEnergy); }
    /// The pictures of that name in the running scene, hidden or not.
    static std::vector<const Node*> picturesOf(const std::string& name, const Node* within = nullptr) {
        if (!within) within = director().getRunningScene();
        std::vector<const Node*> found;
        if (within->describe().text == name) found.push_back(within);
        for (const auto& child : within->getChildren())
            std::ranges::copy(picturesOf(name, child.get()), back_inserter(found));
        return found;
    }
    void shot(const std::string& name) {
        // Pictures are written only when the variable is set; its value is not looked at, and the
        // tests check the same things without it.
        if (std::getenv("ZARVOLUN_SHOTS")) game.shot("varesh_" + name + ".png");
    }

private:
    const unit_factory::Creator realMonster_ =
        unit_factory::registerType(UnitType::VareshMonster, unit_factory::create<Dummy>);
    const unit_factory::Creator realDragon_ = unit_factory::registerType(UnitType::Dragon, unit_factory::create<Dummy>);
};

TEST_F(VareshScene, AFirstClearOpensTheNextStageWhichTheBoxLeadsTo) {
    enterStage(1);
    EXPECT_EQ(energy(), 90);
    EXPECT_TRUE(game.sees("Greenwood Meadow"));
    EXPECT_TRUE(game.sees("-  1 -"));
    game.back();
    EXPECT_FALSE(game.sees("Paused")) << "the back key waits for the first wave";

    const Dummy& first = enemy();
    EXPECT_EQ(first.setup.from.x, Battlefield::kWidth / 2 + 420);
    EXPECT_EQ(first.setup.option, 0);
    EXPECT_EQ(first.setup.level, 1);
    const Dummy& boss = beatWaves();
    EXPECT_EQ(boss.setup.option, 1);
    EXPECT_EQ(boss.setup.from.x, Battlefield::kWidth + 470);
    EXPECT_EQ(boss.setup.level, 1);

    // boss is a const reference, so the unit is reached through the manager to be felled.
    units().getMon()->setDie();
    game.until("stage_clear.png", 3);
    // The clear is counted and on disk as soon as the picture shows, before the box opens, so it
    // does not depend on what the player taps there.
    EXPECT_EQ(player().getVareshStageNum(), 1);
    EXPECT_EQ(game.saved("stage_varesh_num").asInt(), 1);
    EXPECT_EQ(player().getQuest_Daily_Value(DailyQuest::VareshClear), 1);
    game.until("Stage Clear", 5);
    shot("clear");
    game.back();
    EXPECT_TRUE(game.sees("Stage Clear")) << "the back key rests once the outcome is known";
    EXPECT_TRUE(game.sees("Costs 10 energy"));

    game.tap("Next Stage");
    game.until("-  2 -", 3);
    // The box's own button charges for the stage it leads to: 90 - 10. This payment is the first
    // that the quest counts, as the one in enterStage passed it by.
    EXPECT_EQ(energy(), 80);
    EXPECT_EQ(energyQuest(), 1);
}

TEST_F(VareshScene, EachWavesEndKeepsItsCoinsOnDisk) {
    enterStage(1);
    game.until("WAVE 1", 10);
    const double before = player().getGold();
    // Three coins of ten make the 30 expected below. The Dummies pay nothing as they fall, so the
    // whole gain comes from here.
    pickups::launch({.layer = enemy().getBgLayer(), .x = 200}, pickups::Kind::Coin, 3, 10);
    // Long enough for the battle to keep its gains at a wave's end.
    game.wait(10);
    while (units().getMon()) enemy().setDie();
    game.until("WAVE 2", 3);
    EXPECT_EQ(player().getGold(), before + 30);
    EXPECT_EQ(game.saved("gold").asDouble(), player().getGold());
}

TEST_F(VareshScene, TheOpeningShowsTheLandInItsOwnColoursAndStartsBeforeTheFirstWave) {
    enterStage(1);
    const auto land = picturesOf("bg/bg_001.jpg");
    // An empty list would let the loop below pass without checking a single piece.
    ASSERT_EQ(land.size(), 2u);
    for (const Node* piece : land) {
        EXPECT_EQ(piece->getColor(), kWhite) << "not greyed";
        EXPECT_EQ(piece->getOpacity(), 200);
    }
    game.until("start.png", 3);
    EXPECT_EQ(units().getMon(), nullptr) << "the banner flies before the first wave";
}

TEST_F(VareshScene, TheMonstersPlayOnWhileTheHeroFalls) {
    enterStage(1);
    Dummy& first = enemy();
    // Gives him a state that an end of the battle could change; a monster standing idle would look
    // the same whether or not he had been stopped.
    first.setRun(Vec2{0, kGroundY});
    ASSERT_EQ(first.getUnitState(), C_UNIT::RUN);
    hero().setDie();
    game.until("Defeated", 10);
    EXPECT_EQ(first.getUnitState(), C_UNIT::RUN);
}

TEST_F(VareshScene, LeavingLetsGoOfTheFirstSixteenMapsLandscapesAndKeepsTheOthers) {
    clearUpTo(kTopVareshStage);
    // The stages fit maps of twenty: (301 - 1) / 20 + 1 is map 16, the last whose landscape is let
    // go, and (341 - 1) / 20 + 1 is map 18. Stage 20 falls on the first map but shows the castle,
    // which is kept.
    for (const auto& [stage, landscape, kept] : {std::tuple{1, "bg/bg_001.jpg", false},
                                                 {301, "bg/bg_016.jpg", false},
                                                 {341, "bg/bg_018.jpg", true},
                                                 {20, "bg/bg_castle.jpg", true}}) {
        enterStage(stage);
        // The landscape must have been loaded, or its absence after leaving would prove nothing.
        ASSERT_TRUE(textures().find(landscape)) << stage;
        game.wait(0.5);
        leaveByPauseBox();
        game.wait(0.5);
        ASSERT_FALSE(game.sees("main_top_pause.png")) << stage;
        EXPECT_EQ(textures().find(landscape) != nullptr, kept) << stage;
    }
}

TEST_F(VareshScene, ReplayingAClearedStageRaisesNothingAndTheLastStageHasNoNext) {
    clearUpTo(kTopVareshStage);
    // The last stage but one, so that a single tap on Next Stage reaches the end of the campaign.
    // As it was cleared before, the count stays at the top.
    enterStage(439);
    EXPECT_TRUE(game.sees("Starfall Rift"));
    clear();
    game.until("Stage Clear", 5);
    EXPECT_EQ(player().getVareshStageNum(), kTopVareshStage);
    game.tap("Next Stage");
    game.until("- 440 -", 3);

    // The princess was freed long ago.
    player().setIsPrincessGet(true, 21);
    clear();
    game.until("Stage Clear", 5);
    EXPECT_FALSE(game.sees("Next Stage")) << "the campaign ends here";
    EXPECT_EQ(player().getVareshStageNum(), kTopVareshStage);
    EXPECT_EQ(player().getSelectVareshStageNum(), kTopVareshStage);
}

TEST_F(VareshScene, TheTwentiethStageBringsItsDragonAndFreesAPrincessOnce) {
    clearUpTo(19);
    enterStage(20);
    const Dummy& dragon = beatWaves();
    EXPECT_EQ(dragon.setup.unitType, UnitType::Dragon);
    EXPECT_EQ(dragon.setup.num, 1);
    EXPECT_EQ(dragon.setup.level, 0);
    units().getMon()->setDie();
    game.until("stage_clear.png", 3);
    // She is the player's from the moment of the clear, before her scene has been played through.
    EXPECT_TRUE(player().getIsPrincessGet(0));
    EXPECT_EQ(player().getQuest_Daily_Value(DailyQuest::VareshClearMore), 1);

    game.wait(3);
    EXPECT_FALSE(game.sees("Stage Clear")) << "the box waits for the princess";
    game.back();
    shot("princess_first");
    // Her scene moves on by taps, so the same spot is tapped until its Close button appears.
    game.tapUntil({247, 90}, "Close", 20);
    shot("princess");
    game.tap("Close");
    game.until("Stage Clear", 2);

    game.tap("Retry");
    game.until("WAVE 1", 5);
    clear();
    // Nothing is tapped between the clear and the box this time: with the princess already freed,
    // her scene would have held the box back.
    game.until("Stage Clear", 5);
}

TEST_F(VareshScene, TheAutomaticRestartPlaysOnWhileEnergyLastsThenShowsTheBoxAndSaysWhy) {
    player().setIsAutoRestart_Varesh(true, true);
    // Enough for two battles: enterStage takes 20 to 10, the automatic restart takes 10 to 0, and
    // the second clear finds nothing left to pay with.
    setEnergy(20);
    enterStage(1);
    EXPECT_EQ(energy(), 10);
    clear();
    // Waits for the charge itself, as the restart opens no box that could be waited for.
    game.until([] { return energy() == 0; }, 6, "the restart's charge");
    EXPECT_EQ(energyQuest(), 1);
    game.until("WAVE 1", 5);
    EXPECT_FALSE(game.sees("Stage Clear"));

    clear();
    game.until("Stage Clear", 5);
    EXPECT_TRUE(game.told("You need 10 energy"));
    game.tap("Retry");
    EXPECT_TRUE(game.sees("Stage Clear")) << "a retry without energy is refused";
    EXPECT_EQ(energy(), 0);
}

TEST_F(VareshScene, ADefeatWithTheRestartOnButNoEnergyShowsTheDefeatBoxThenSaysWhy) {
    player().setIsAutoRestart_Varesh(true, true);
    // enterStage spends all ten points, so the restart that is switched on cannot be paid when the
    // hero falls.
    setEnergy(10);
    enterStage(1);
    // Called only to bring the battle to its first monster, so that the hero falls in a wave and
    // not during the opening.
    enemy();
    hero().setDie();
    game.until("Defeated", 10);
    shot("defeat");
    EXPECT_TRUE(game.told("You need 10 energy"));
    EXPECT_FALSE(game.sees("Next Stage"));
    EXPECT_EQ(energyQuest(), 0);

    setEnergy(10);
    game.tap("Retry");
    game.until("WAVE 1", 5);
    EXPECT_EQ(energy(), 0);
    EXPECT_EQ(energyQuest(), 0) << "a retry by hand is not counted";
}

TEST_F(VareshScene, ThePauseButtonsBoxRestartsForEnergyAndLeavingBeforeTheFirstWaveFreesTheBackKey) {
    // A damaged save may switch on a fourth skill; the slots take the first three.
    selectSkills({SkillIndex::Slash, 2, 5, 7});
    enterStage(1);
    // A skill's picture is numbered one above its index: 2 shows skill_003 and 5 shows skill_006.
    // Index 7 would be skill_008, the fourth, which finds no slot.
    for (const char* icon : {"skill_001.png", "skill_003.png", "skill_006.png"}) EXPECT_TRUE(game.sees(icon)) << icon;
    EXPECT_FALSE(game.sees("skill_008.png"));
    enemy();
    game.tap("main_top_pause.png");
    shot("pause");
    EXPECT_TRUE(game.sees("Paused"));
    EXPECT_TRUE(game.sees("Costs 10 energy"));
    game.tap("Retry");
    game.until([] { return !director().isFading(); }, 3, "the new battle");
    EXPECT_EQ(energy(), 80);
    // A restart from the pause box is counted by the quest, unlike a retry from the defeat box.
    EXPECT_EQ(energyQuest(), 1);

    // Without the lock held here, finding it free after leaving would not show that leaving
    // released it.
    ASSERT_TRUE(player().getBackKeyLock()) << "the new battle waits for its first wave";
    game.wait(0.5);
    game.tap("main_top_pause.png");
    game.tap("To Camp");
    EXPECT_TRUE(isInHub());
    EXPECT_FALSE(player().getBackKeyLock());
    EXPECT_EQ(director().getTimeScale(), 1);
}

TEST_F(VareshScene, ARestartAskedForAsTheBossFallsLetsTheClearComeAndCostsNothing) {
    enterStage(1);
    Dummy& boss = beatWaves();
    game.tap("main_top_pause.png");
    // A skill that was in the air lands beneath the box.
    boss.setDie();
    game.tap("Retry");
    game.until("Stage Clear", 8);
    // Only the entry was paid for, 100 - 10. The boss fell before Retry was tapped, so the clear
    // goes through and counts the stage, and no new battle is charged.
    EXPECT_EQ(energy(), 90);
    EXPECT_EQ(energyQuest(), 0);
    EXPECT_EQ(player().getVareshStageNum(), 1);
}

TEST_F(VareshScene, TheClockKeepsRealTimeAsTheVipBoostEndsAndTheSpeedFalls) {
    player().setGameSpeed(1.5);
    // The boost must outlast the first measurement of 10.5 seconds and end soon enough for the
    // second wait to see the speed drop.
    player().setVipTime(player().getServerTime() + 20);
    enterStage(1);
    game.until("X3.0", 4);
    EXPECT_EQ(serverSecondsIn(10.5), 10);

    game.until("X2.0", 12);
    EXPECT_FALSE(player().getIsVip());
    EXPECT_EQ(director().getTimeScale(), 1.5);
    // A clock that ran at the battle's speed of 1.5 would gain more than 15 seconds in the same
    // time.
    EXPECT_EQ(serverSecondsIn(10.5), 10) << "the tick follows the lower speed";
}

TEST(VareshStages, OnlyTheNextStageAndThoseBeforeItMayBeFought) {
    driver::Game game{{.player = driver::Player::Fresh}};
    player().setVareshStageNum(5);
    // With five stages cleared, 6 is the next and may be fought, while 7 skips one. 0 lies before
    // the first stage.
    for (const auto& [stage, refusal] : {std::pair{1, VareshStageRefusal::None},
                                         {6, VareshStageRefusal::None},
                                         {7, VareshStageRefusal::Locked},
                                         {0, VareshStageRefusal::Locked},
                                         {441, VareshStageRefusal::Locked}}) {
        EXPECT_EQ(vareshStageRefusal(stage), refusal) << stage;
    }
    // Leaves 9.9 points, just short of the price of 10. Stage 1 was allowed above, so energy alone
    // makes the difference.
    player().minPowerRoll(player().getPowerRoll() - 9.9);
    EXPECT_EQ(vareshStageRefusal(1), VareshStageRefusal::NoEnergy);
}

}  // namespace
