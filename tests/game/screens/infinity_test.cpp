/*
 * Opens the infinity popup from the hub by touch and checks the messages shown, the player's
 * values and the save file. The fixture moves the player to a stage before pressing the start
 * button, so each test sees the popup as that stage leaves it. Resets, upgrades and boost potions
 * are then followed from the press to the saved keys. A popup that is already open has to be
 * closed with back before the hub's start button can be pressed again.
 */
#include <gtest/gtest.h>
#include <json/value.h>

#include "game/core/text.h"
#include "game/player/data_manager.h"
#include "game/screens/infinity/popup_infinity.h"
#include "hub_player.h"
#include "support/kill_points.h"

namespace {

/// The pencil beside "Auto reset".
constexpr Vec2 kAutoResetDetails{184, 231};
constexpr Vec2 kUseVip{98, 84};
constexpr Vec2 kFirstUpgradePrice{216, 310};

class InfinityTest : public HubPlayer {
protected:
    // The setter is handed the distance from the current stage, not the stage itself: going from
    // stage 1 to stage 30 passes 29.
    void openAtStage(int stage) {
        player().setStageInfinityNum(stage - player().getStageInfinityNum());
        press("main_start_btn.png");
    }
};

TEST(InfinityDifficulty, OpensWithTheHerosLevel) {
    // The levels stand on both sides of a step: 74 and 75, 99 and 100, 149 and 150. Level 180
    // shows that 4 is held above the last step.
    const std::pair<int, int> cases[] = {{1, 0}, {74, 0}, {75, 1}, {99, 1}, {100, 2}, {149, 3}, {150, 4}, {180, 4}};
    for (const auto& [level, top] : cases) EXPECT_EQ(topInfinityDifficulty(level), top) << level;
}

TEST(InfinityDifficulty, StopsAtBothEnds) {
    driver::Game game({.player = driver::Player::Late});
    game.tap("main_start_btn.png");
    game.wait(0.2);
    // Going from 0 to 4 takes four steps, so with five presses the last is made at the top
    // whatever difficulty the popup opened with. The same holds on the way down.
    for (int press = 0; press < 5; ++press) game.tap("skip.png");
    EXPECT_EQ(player().getInfinityDifficulty(), 4);
    game.expect("Legend");
    for (int press = 0; press < 5; ++press) game.tap("skip_reverse.png");
    game.expect("Normal");
}

TEST_F(InfinityTest, MapsThatShareALandShareItsName) {
    const std::pair<int, const char*> cases[] = {{100, "Greenwood Meadow"},
                                                 {2000, "Sky Sanctuary"},
                                                 {2101, "Demon Realm"},
                                                 {2501, "Starfall Rift"},
                                                 {3500, "Throne of the Void"}};
    for (const auto& [stage, land] : cases) {
        openAtStage(stage);
        EXPECT_TRUE(game.sees(land)) << stage;
        game.back();
    }
}

TEST_F(InfinityTest, TheBestStageIsNeverBehindTheStageInHand) {
    ASSERT_EQ(player().getInfinityMax(), 0) << "nothing is cleared yet";
    press("main_start_btn.png");
    // The stored best is 0 here, so the label cannot simply repeat it; the stage the player stands
    // on sets the least it may show.
    game.expect("Best stage: 1");
}

TEST_F(InfinityTest, BothKindsOfResetWaitForStageThirty) {
    openAtStage(29);
    press("Reset");
    EXPECT_TRUE(game.told("from stage 30 on"));
    press(kAutoResetDetails);
    EXPECT_TRUE(game.told("Reach stage 30 first"));
    game.back();

    openAtStage(30);
    press(kAutoResetDetails);
    press("potion_plus.png");
    // The thumb is pulled 130 points to the right, yet at stage 30 the choice must still read 30.
    game.drag({70, 266}, {200, 266});
    game.expect("after clearing stage 30");
    game.expect("popup_slide.png");  // A thumb at no finite place would not be seen.
}

TEST_F(InfinityTest, TheSoulStonesAreInTheFileAsSoonAsTheStageIsGone) {
    openAtStage(200);
    // Read before the reset, because the reset puts the stage back to 1 and the value depends on
    // the stage given up.
    const double pay = player().getSoulStoneValueFromReset();
    press("Reset");
    game.tap("button_short_on_blue.png");
    // No time passes between the confirming tap and these reads, so stage and pay must be saved by
    // the tap itself and not when the effect ends.
    EXPECT_EQ(game.saved("stage_infinity_num").asInt(), 1);
    EXPECT_EQ(game.saved("soul_stone").asDouble(), pay);

    press("main_start_btn.png");
    EXPECT_FALSE(game.sees("The Endless Road")) << "the effect keeps touches from the hub";
    game.wait(4);
    EXPECT_EQ(player().getSoulStone(), pay) << "the flying stones add nothing";
    press("main_start_btn.png");
    game.expect("Resets made: 1");
    game.expect("Best stage: 200");
}

/// The first reset opens the artifacts: a game killed after any of its writes keeps the reset with them, or neither.
TEST_F(InfinityTest, TheFirstResetOpensTheArtifactsInItsOwnWrite) {
    ASSERT_FALSE(player().getIsArtifactGetUpdate());
    openAtStage(200);
    // Declared outside the block so that the snapshots outlive `kills`, which is gone before the
    // checks run.
    std::vector<KillPoints::Left> left;
    {
        const KillPoints kills;
        press("Reset");
        game.tap("button_short_on_blue.png");
        left = kills.left();
    }
    ASSERT_TRUE(player().getIsArtifactGet(0));
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(left.empty());
    for (const KillPoints::Left& kill : left) {
        // Stage 1 in a snapshot marks the reset as written. Both artifact flags must agree with
        // it: false beside stage 200, true beside stage 1.
        const bool reset = kill.save["stage_infinity_num"].asInt() == 1;
        EXPECT_EQ(kill.save["is_artiface_open_all"].asBool(), reset) << kill.save.toStyledString();
        EXPECT_EQ(kill.save["artifact_get_00"].asBool(), reset) << kill.save.toStyledString();
    }
}

TEST_F(InfinityTest, AnUpgradeReachesTheFileWithItsPrice) {
    // Leaves exactly 9 diamonds, one short of the price. The tenth, added below, makes the
    // purchase possible and brings the saved total to 0.
    player().minDia(player().getDia());
    player().addDia(9, false);
    openAtStage(1);
    press("Upgrade");
    press(kFirstUpgradePrice);
    EXPECT_TRUE(game.told(text({"main", 43})));

    player().addDia(1, false);
    press(kFirstUpgradePrice);
    game.tap("Upgrade");
    EXPECT_EQ(game.saved("dia").asDouble(), 0);
    EXPECT_EQ(game.saved("infinity_upgrade_00_level").asInt(), 1);

    // No diamonds are left, yet the message expected now is about the limit and not about the
    // price.
    press(kFirstUpgradePrice);
    EXPECT_TRUE(game.told("cannot pass"));
}

TEST_F(InfinityTest, EachBoostPotionBuysAnHourAndOneThatCannotWorkIsKept) {
    // Clears whatever the player starts with, so that exactly two potions are at hand.
    player().minVipPotionValue(player().getVipPotionValue());
    player().addVipPotionValue(2);
    openAtStage(1);
    // Without a connection; with one whose clock reads 0, as the week's answer leaves it after a failed request: the
    // hour would end in 1970; and on a clock set behind the latest clock read, where the boost would not run.
    struct Refusal {
        bool connected;
        int clock;
        const char* told;
    };
    const int latest = player().getLatestServerTime();
    for (const Refusal& each : {Refusal{false, latest, "A VIP potion needs"}, Refusal{true, 0, "A VIP potion needs"},
                                Refusal{true, latest - 2 * 86400, "Boosts are paused while the clock"}}) {
        SCOPED_TRACE(each.clock);
        player().setIsServerConnect(each.connected);
        player().setServerTime(each.clock);
        press(kUseVip);
        EXPECT_TRUE(game.told(each.told));
        EXPECT_EQ(player().getVipPotionValue(), 2);
        EXPECT_FALSE(player().getIsVip());
        game.wait(3);
    }

    // Three presses with two potions: the first ends the boost an hour from now, the second adds
    // an hour to that, and the third finds no potion and leaves two hours. The margin of 3 seconds
    // covers the time the presses take.
    for (const int hours : {1, 2, 2}) {
        press(kUseVip);
        EXPECT_NEAR(game.saved("vip_time").asDouble(), static_cast<double>(game.now() + hours * 3600), 3);
    }
    EXPECT_TRUE(game.told("You have no VIP potion"));
    game.wait(3);
    // The last digit is left off since it depends on the seconds passed; anything from 01:59:50 to
    // 01:59:59 matches.
    EXPECT_TRUE(game.sees("01:59:5")) << "the hub's countdown";
    // Two potions were used, but the daily count stands at 1.
    EXPECT_EQ(player().getQuest_Daily_Value(DailyQuest::BoostUsed), 1);
    EXPECT_FALSE(player().getIsExp());
}

}  // namespace
