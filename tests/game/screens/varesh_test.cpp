#include <gtest/gtest.h>
#include <json/value.h>

#include "engine/render/texture_cache.h"
#include "game/battle/rules/varesh_energy.h"
#include "game/core/quest_names.h"
#include "game/player/data_manager.h"
#include "game/screens/varesh/popup_varesh_copy.h"
#include "game/screens/varesh/popup_varesh_enter.h"
#include "game/ui/hub.h"
#include "game/ui/popup_manager.h"
#include "game/ui/scenes.h"
#include "hub_player.h"

namespace {

class VareshTest : public HubPlayer {
protected:
    static void setEnergy(double points, int secondsCharging = 0) {
        player().minPowerRoll(100);
        player().addPowerRoll(points);
        player().setIsPowerCharge(false);
        player().setPowerChargeTime(static_cast<unsigned>(player().getServerTime() - secondsCharging));
        // As after a battle, so that the panel counts anew.
        player().setIsBattle1(true);
    }
    void clearUpTo(int stage) {
        player().setVareshStageNum(stage - player().getVareshStageNum());
        // The story's episodes would cover the map.
        for (int episode = 1; episode <= 5; ++episode) player().setIsScenarioOpen(episode, true);
        game.wait(3.2);
    }
    /// The button stands above its number.
    void pressStage(int stage) {
        for (const driver::Sight& sight : driver::look()) {
            if (sight.text == formatText("- %03d -", stage)) return press(sight.box.centre() + Vec2{0, 17});
        }
        FAIL() << "stage " << stage << " is out of sight";
    }
    static int tilesHeld(const Node* node = director().getRunningScene()) {
        int count = node->describe().text.starts_with("ui/varesh/map_");
        for (const auto& child : node->getChildren()) count += tilesHeld(child.get());
        return count;
    }
};

/// Whole intervals since the start are granted, and the start moves on by them. A start later than the clock, as a
/// clock set back leaves it, gains and loses nothing, stays as it is, and waits until the clock has passed it by an
/// interval.
TEST_F(VareshTest, TheRecountGrantsWholeIntervals) {
    struct Case {
        int points, seconds, pointsAfter, countdown;
    };
    for (const Case& c : {Case{50, 599, 50, 1},
                          {50, 1500, 70, 300},
                          {50, -100, 50, 700},
                          {50, -1'716'090, 50, 1'716'690},
                          {90, 600, 100, 0},
                          {0, 99'999, 100, 0}}) {
        SCOPED_TRACE(c.seconds);
        setEnergy(c.points, c.seconds);
        const unsigned start = player().getPowerChargeTime();
        VareshEnergy energy;
        energy.checkChargeTime();
        EXPECT_EQ(player().getPowerRoll(), c.pointsAfter);
        EXPECT_EQ(energy.countdown(), c.countdown);
        EXPECT_EQ(player().getIsPowerCharge(), c.pointsAfter == 100);
        if (c.pointsAfter == VareshEnergy::kFull) {
            EXPECT_EQ(game.saved("power_charge_time").asInt(), player().getServerTime());
        } else if (c.pointsAfter > c.points) {
            // On by the intervals paid: the next points come where the clock would have paid them.
            EXPECT_EQ(game.saved("power_charge_time").asInt(),
                      start + (c.pointsAfter - c.points) / VareshEnergy::kChargePoints * VareshEnergy::kChargeSeconds);
        } else {
            EXPECT_EQ(player().getPowerChargeTime(), start);
        }
    }
}

/// The clock set two days back and forward again pays what the clock that never moved pays, once: for energy that was
/// recharging, and for full energy spent on a stage while the clock stood behind, however long it had been full.
TEST_F(VareshTest, AClockSetBackAndForwardAgainPaysTheRechargeOnce) {
    constexpr int kTwoDays = 2 * 86400;
    const struct {
        const char* what;
        int points, secondsCharging;
        void (VareshEnergy::*behind)();
        int countdownBehind;
        double pointsAfter;
        int countdownAfter;
    } cases[] = {
        {"recharging", 50, 1500, &VareshEnergy::checkChargeTime, kTwoDays - 900, 70, 300},
        {"full and spent", 100, 0, &VareshEnergy::payForStage, kTwoDays + 600, 90, 600},
        // Its recharge starts at the latest clock read, not at the clock behind, which would have it two days along.
        {"full for days and spent", 100, 3 * 86400, &VareshEnergy::payForStage, kTwoDays + 600, 90, 600},
    };
    const int now = player().getServerTime();
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        player().setServerTime(now);
        setEnergy(each.points, each.secondsCharging);
        if (each.points == VareshEnergy::kFull) player().setIsPowerCharge(true);
        VareshEnergy energy;
        player().setServerTime(now - kTwoDays);
        (energy.*each.behind)();
        EXPECT_EQ(energy.countdown(), each.countdownBehind);
        player().setServerTime(now);
        energy.checkChargeTime();
        EXPECT_EQ(player().getPowerRoll(), each.pointsAfter);
        EXPECT_EQ(energy.countdown(), each.countdownAfter);
        energy.checkChargeTime();
        EXPECT_EQ(player().getPowerRoll(), each.pointsAfter);
    }
}

/// The points that the countdown pays while the server cannot be reached are those of the next interval: the clock's
/// next recount pays only what has come since.
TEST_F(VareshTest, AnIntervalPaidWithoutTheClockIsNotPaidAgainByIt) {
    const int now = player().getServerTime();
    setEnergy(80, 500);
    const unsigned start = player().getPowerChargeTime();
    VareshEnergy energy;
    player().setServerTime(0);
    player().setIsServerConnect(false);
    energy.checkChargeTime();
    for (int second = 0; second <= VareshEnergy::kChargeSeconds; ++second) {
        player().updateServerTime();
        energy.tick();
    }
    EXPECT_EQ(player().getPowerRoll(), 90);
    EXPECT_EQ(player().getPowerChargeTime(), start + VareshEnergy::kChargeSeconds);
    player().setServerTime(now + 633);
    player().setIsServerConnect(true);
    energy.checkChargeTime();
    EXPECT_EQ(player().getPowerRoll(), 90);
    EXPECT_EQ(energy.countdown(), 67);
}

TEST_F(VareshTest, EnergyReturnsWhileThePanelIsClosed) {
    setEnergy(80, 595);
    game.wait(8);
    EXPECT_EQ(game.saved("power_roll").asDouble(), 90);
    setEnergy(90, 595);
    game.wait(8);
    press("Varesh");
    game.expect("100/100");
    game.expect("Full");
}

// Every battle's end has the panel count the energy again; when it is full, that changes nothing and writes nothing.
TEST_F(VareshTest, FullEnergyCountedAgainAfterABattleKeepsItsSave) {
    setEnergy(90, 600);
    game.wait(1.5);
    ASSERT_TRUE(player().getIsPowerCharge());
    const Json::Value filledAt = game.saved("power_charge_time");
    game.wait(30);
    player().setIsBattle1(true);
    game.wait(1.5);
    EXPECT_EQ(game.saved("power_charge_time"), filledAt);
    EXPECT_EQ(player().getPowerRoll(), 100);
    EXPECT_TRUE(player().getIsPowerCharge());
}

TEST_F(VareshTest, ARefillIsSoldOnlyBelowTenAndForItsFullPrice) {
    struct Case {
        double points, diamonds, pointsAfter, diamondsAfter;
    };
    press("Varesh");
    for (const Case& c : {Case{10, 300, 10, 300}, {9, 299, 9, 299}, {9, 300, 100, 0}}) {
        setEnergy(c.points);
        player().minDia(player().getDia());
        player().addDia(c.diamonds, false);
        game.wait(2.5);
        press(Vec2{141, 435});
        EXPECT_EQ(game.sees("Refill Energy"), c.points < 10);
        if (c.points < 10) press("Buy");
        EXPECT_EQ(std::pair(player().getPowerRoll(), player().getDia()), std::pair(c.pointsAfter, c.diamondsAfter));
    }
}

TEST_F(VareshTest, AStartSpendsEnergyOnlyWhenTheBattleBegins) {
    ui::registerScene(SceneId::VareshBattle, {});
    press("Varesh");
    pressStage(1);
    press("Start");
    EXPECT_EQ(player().getPowerRoll(), 100);

    int battles = 0;
    ui::registerScene(SceneId::VareshBattle, [&battles] {
        ++battles;
        return Scene::around(make<Layer>());
    });
    player().minPowerRoll(91);
    game.wait(3);
    press("Start");
    EXPECT_TRUE(game.told("You need 10 energy"));
    EXPECT_EQ(battles, 0);

    player().addPowerRoll(91);
    press("Start");
    EXPECT_EQ(battles, 1);
    EXPECT_EQ(game.saved("power_roll").asDouble(), 90);
    EXPECT_FALSE(game.saved("power_charge_bool").asBool());
    EXPECT_EQ(player().getQuest_Daily_Value(DailyQuest::VareshEnergy), 1);
    ui::registerScene(SceneId::VareshBattle, {});
}

TEST_F(VareshTest, AStartReportedTwiceInOneFramePaysForOneBattle) {
    int battles = 0;
    ui::registerScene(SceneId::VareshBattle, [&battles] {
        ++battles;
        return Scene::around(make<Layer>());
    });
    press("Varesh");
    pressStage(1);
    Custom_Pop* entry = popups().getLastPopup();
    entry->report(PopupVareshEnter::kStart);
    entry->report(PopupVareshEnter::kStart);
    game.wait(2);
    EXPECT_EQ(battles, 1);
    EXPECT_EQ(player().getPowerRoll(), 90);
    ui::registerScene(SceneId::VareshBattle, {});
}

TEST_F(VareshTest, TheMapFollowsTheNextStageFromPageToPage) {
    const std::pair<int, const char*> cases[] = {
        {0, "Greenwood Meadow"}, {19, "Greenwood Meadow"}, {20, "Whispering Forest"}, {239, "Forgotten Ruins"},
        {240, "Red Canyon"},     {399, "Sky Sanctuary"},   {400, "Demon Realm"},      {439, "Starfall Rift"}};
    press("Varesh");
    for (const auto& [cleared, land] : cases) {
        SCOPED_TRACE(cleared);
        clearUpTo(cleared);
        pressStage(cleared + 1);
        game.expect(formatText("STAGE - %03d -", cleared + 1));
        game.expect(land);
        press("Cancel");
    }
}

TEST_F(VareshTest, OnlyTheTilesInViewAreHeld) {
    EXPECT_EQ(tilesHeld(), 0);
    press("Varesh");
    clearUpTo(125);
    EXPECT_EQ(tilesHeld(), 2);
    EXPECT_FALSE(textures().find("ui/varesh/map_001.jpg"));
    press("popup_button_x.png");
    game.wait(1);
    EXPECT_EQ(tilesHeld(), 0);
}

TEST_F(VareshTest, ABuildingIsUpgradedForExactlyItsPrice) {
    ui::registerPopup<PopupVareshCopy>(E_POPUPLIST::Unused4);
    ui::openPopup(E_POPUPLIST::Unused4, ui::hub());
    ui::registerPopupFactory(E_POPUPLIST::Unused4, {});
    constexpr Vec2 kFirstButton{216, 381};
    player().minGold(player().getGold());
    player().addGold(player().getVareshUpgradeCost(0) - 1, false);
    press(kFirstButton);
    EXPECT_EQ(player().getVareshLevel(0), 0);

    player().addGold(1, false);
    game.wait(3);
    press(kFirstButton);
    game.expect("Lv.001");
    EXPECT_EQ(game.saved("gold").asDouble(), 0);
}

}  // namespace
