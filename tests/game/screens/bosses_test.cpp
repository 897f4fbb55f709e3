/*
 * Drives the boss hub with taps and a clock that the tests advance, then compares what the screen
 * shows with what the player data and the save hold. Most tests reach the board from the camp
 * through its "Bosses" button; those about a single banner open the popup directly and hang a row
 * of their own on it. Where a start matters, the battle scene is replaced by an empty one that
 * counts how often it is built. Such a scene refers to the fixture, so the test registers an empty
 * factory in its place before it ends.
 */
#include <gtest/gtest.h>
#include <json/value.h>

#include <algorithm>

#include "driver/game.h"
#include "driver/screen.h"
#include "engine/render/screenshot.h"
#include "engine/scene/director.h"
#include "game/core/format.h"
#include "game/player/data_manager.h"
#include "game/screens/bosses/banner_row.h"
#include "game/screens/bosses/entry_popups.h"
#include "game/screens/bosses/popup_boss.h"
#include "game/ui/hub.h"
#include "game/ui/popup_manager.h"
#include "game/ui/scenes.h"

namespace {

class BossHub : public testing::Test {
protected:
    // The wait gives the tap's result time to appear before the next step. A test that must see
    // the first frame after a tap calls game.tap itself.
    void press(const auto& target) {
        game.tap(target);
        game.wait(0.3);
    }
    /// Waits until the board has popped open.
    void openHub() {
        // Together with the wait inside press this lets one second pass, which the countdown tests
        // have to reckon with.
        press("Bosses");
        game.wait(0.7);
    }
    /// The enter button of the boss stage row at the top of the list.
    void enterFirstStage() { press(engine::Vec2{216, 336}); }

    // Raised by the scenes that the tests register. It is declared before the game, so it is still
    // there while the game is being torn down.
    int battles = 0;
    driver::Game game{{.player = driver::Player::Mid}};
};

TEST_F(BossHub, AStartThatTheHeroCannotMakeIsRefusedAndSpendsNothing) {
    ui::registerScene(SceneId::BossBattle, [this] {
        ++battles;
        return Scene::around(make<Layer>());
    });
    openHub();
    // The rows follow the entries every second.
    for (int spent = 0; spent < 3; ++spent) player().setBossCount(0, 1);
    // Just over one second, so that the row has ticked once and shows the three entries as spent,
    // 3 - 3 = 0.
    game.wait(1.1);
    game.expect("( 0 / 3 )");
    enterFirstStage();
    game.expect("Entries left: 0");
    press("Start");
    game.expect("No entries left.");
    // The refusal leaves the count at zero; a start that paid first would have taken it below.
    game.expect("( 0 / 3 )");

    // With the entries back at three, the weight of the potions is left as the reason to refuse.
    // The count of 3 further down shows that the load is checked before an entry is paid.
    player().resetBossCount(0);
    player().setPotionEa(0, 100000);
    game.wait(2);
    enterFirstStage();
    press("Start");
    game.expect("Your potions are too heavy to carry.");
    EXPECT_EQ(player().getBossCount(0), 3);
    EXPECT_EQ(battles, 0);
    // The hub stays open for another choice.
    game.expect("1.Goblin King");
    // The registered scene holds a pointer to this fixture, so it must be dropped before the
    // fixture is gone.
    ui::registerScene(SceneId::BossBattle, {});
}

TEST_F(BossHub, AWeeklyBossAtADifficultyOutOfRangeIsRefusedInWords) {
    ui::registerScene(SceneId::WeeklyBossBattle, [this] {
        ++battles;
        return Scene::around(make<Layer>());
    });
    // A tampered save.
    for (int boss = 0; boss < kWeeklyBossCount; ++boss) {
        // The value goes straight into the save because the player's setter takes a step, not a
        // value. Then initBossWeekDifficulty makes the player data take it up. The loop covers the
        // whole range of bosses since the weekday decides which of them the tab offers.
        SaveKey<int>(formatText("boss_week_difficulty_%02d", boss)).set(11, kNoFlush);
        player().initBossWeekDifficulty(boss);
    }
    openHub();
    press("Weekly");
    press("Start");
    press("Start");
    game.expect("This boss cannot be fought so.");
    EXPECT_EQ(player().getBossWeekCount(player().getBossWeekNum()), 3);
    EXPECT_EQ(battles, 0);
    ui::registerScene(SceneId::WeeklyBossBattle, {});
}

TEST_F(BossHub, AStartReportedTwiceInOneFramePaysForOneBattle) {
    ui::registerScene(SceneId::BossBattle, [this] {
        ++battles;
        return Scene::around(make<Layer>());
    });
    openHub();
    enterFirstStage();
    Custom_Pop* entry = popups().getLastPopup();
    // Two direct reports with no frame between them; two presses would lie 0.3 seconds apart. The
    // popup has to outlive its first report, because the second goes through the same pointer.
    entry->report(kStartBossStage);
    entry->report(kStartBossStage);
    game.wait(2);
    EXPECT_EQ(battles, 1);
    // One payment leaves 3 - 1 = 2 entries; a second would leave 1.
    EXPECT_EQ(player().getBossCount(0), 2);
    ui::registerScene(SceneId::BossBattle, {});
}

TEST_F(BossHub, TheCancelAndTheCrossOnlyCloseTheEntry) {
    openHub();
    for (const char* way : {"Cancel", "popup_button_x.png"}) {
        enterFirstStage();
        game.expect("BOSS STAGE 01");
        // The entry's cross is the topmost.
        press(way);
        // The entry's title must be gone while the hub's first row can still be seen, so the press
        // closed one popup and not both.
        EXPECT_FALSE(game.sees("BOSS STAGE 01")) << way;
        game.expect("1.Goblin King");
    }
    EXPECT_EQ(player().getBossCount(0), 3);
}

TEST_F(BossHub, TheDifficultyWrapsGoingUpAndStopsAtOneGoingDown) {
    openHub();
    press("skip_reverse.png");
    EXPECT_EQ(player().getBossDifficulty(), 1);
    // Nine steps lead from 1 to 10, the top. The next press wraps round to 1, and the one after it
    // gives the 2 that is looked up in the save.
    for (int step = 0; step < 9; ++step) press("skip.png");
    EXPECT_EQ(player().getBossDifficulty(), 10);
    game.expect("10");
    press("skip.png");
    EXPECT_EQ(player().getBossDifficulty(), 1);
    press("skip.png");
    EXPECT_EQ(game.saved("boss_stage_difficulty").asInt(), 2) << "a choice outlives a game killed at once";

    // The weekly rows' selectors step the same field.
    player().setBossWeekDifficulty(3, +1);
    EXPECT_EQ(game.saved("boss_week_difficulty_03").asInt(), 2);
}

TEST_F(BossHub, OpeningTheHubAfterThePeriodRefillsEveryStage) {
    struct Case {
        bool refilled;
        int startedAgo, countAfter;
        const char* shown;
    };
    // The first case refills because its period is over. The second is an hour in, so the count
    // stays and the time runs. The third is two periods old but already marked as refilled, so the
    // mark wins over the time and the count stays at 1.
    for (const Case& c : {Case{false, PopupBoss::kResetPeriod, 3, "Entries full"},
                          {false, 3600, 1, "4:59:"},
                          {true, PopupBoss::kResetPeriod * 2, 1, "Entries full"}}) {
        SCOPED_TRACE(c.startedAgo);
        player().setBossIsReset(c.refilled);
        player().setBossResetTime(static_cast<unsigned>(player().getServerTime() - c.startedAgo));
        for (int boss = 0; boss < kBossStageCount; ++boss) {
            player().resetBossCount(boss);
            // The second argument is what to take away: 3 - 2 leaves 1, which a refill to 3 can be
            // told from.
            player().setBossCount(boss, 2);
        }
        openHub();
        game.expect(c.shown);
        EXPECT_EQ(player().getBossCount(19), c.countAfter);
        // The refill is checked as the hub opens, so the board must be closed for the next case to
        // open it afresh.
        press("popup_button_x.png");
    }
}

TEST_F(BossHub, TheTickThatRefillsStillShowsTheCountAtItsEndAndTheNextShowsTheWord) {
    player().setBossIsReset(false);
    // Leaves three seconds of the period. Opening the hub uses one of them, so the countdown still
    // runs when the board is up.
    player().setBossResetTime(static_cast<unsigned>(player().getServerTime() - (PopupBoss::kResetPeriod - 3)));
    player().resetBossCount(0);
    player().setBossCount(0, 1);
    openHub();
    // Looks every tenth of a second, for five seconds at most, to stop within the same tick that
    // refilled. A longer step could skip the moment when the count is full but the figures still
    // stand.
    for (int tenths = 0; player().getBossCount(0) < 3 && tenths < 50; ++tenths) game.wait(0.1);
    ASSERT_EQ(player().getBossCount(0), 3);
    // The hub's play time ends in the same figures.
    const auto countdownShows = [](const std::string& words) {
        return std::ranges::any_of(driver::look(), [&](const driver::Sight& sight) { return sight.text == words; });
    };
    EXPECT_TRUE(countdownShows("00:00:00"));
    EXPECT_FALSE(countdownShows("Entries full"));
    // Slightly more than a second, to be past the next tick, which puts the word in place of the
    // figures.
    game.wait(1.05);
    EXPECT_TRUE(countdownShows("Entries full"));
    EXPECT_FALSE(countdownShows("00:00:00"));
}

// The boss hub stood whole at once, where every other board over the hub grows open.
TEST_F(BossHub, TheBoardGrowsOpenAsTheOtherHubsDo) {
    // Gives the height as drawn, with the scale of the opening included, or 0 if there is no
    // board. The check that the opening height is above 0 rules that out.
    const auto boardHeight = [] {
        for (const driver::Sight& sight : driver::look())
            if (sight.text == "popup_bg.png") return sight.drawn().size.height;
        return 0.f;
    };
    // A plain tap, since the wait in press would let part of the growth go by before the first
    // measurement.
    game.tap("Bosses");
    const float opening = boardHeight();
    game.wait(0.5);
    const float open = boardHeight();
    EXPECT_GT(opening, 0);
    EXPECT_LT(opening, 0.95f * open) << opening << " of " << open;
}

TEST_F(BossHub, TheStagesOfferTheirTutorialAsTheHubOpens) {
    player().setIsTutorialPop(false, NAMEINFO::kTutorialBoss);
    openHub();
    game.expect("Twenty bosses guard");
    // The picture is taken on request through the environment; the test's result does not depend
    // on it.
    if (std::getenv("ZARVOLUN_SHOTS")) game.shot("boss_tutorial.png");
}

TEST_F(BossHub, TheRaidTabOffersItsOwnTutorial) {
    player().setIsTutorialPop(false, NAMEINFO::kTutorialRaid);
    openHub();
    // The raid tutorial alone was marked as unseen, so the stages' own must stay away until the
    // tab is changed.
    EXPECT_FALSE(game.sees("Twenty bosses guard"));
    press("Raids");
    game.wait(0.5);
    game.expect("Raid bosses are too great");
}

TEST_F(BossHub, TheWeekdayChoosesTheWeeklyBosses) {
    // Days run from 1 to 7, and 0 and 8 probe both sides of that range. On the weekdays listed,
    // day n brings boss n - 1; days 6 and 7 share the five between them.
    const std::vector<std::pair<int, std::vector<int>>> cases = {{0, {}},     {1, {0}},       {3, {2}}, {5, {4}},
                                                                 {6, {0, 1}}, {7, {2, 3, 4}}, {8, {}}};
    for (const auto& [weekday, bosses] : cases) EXPECT_EQ(PopupBoss::weeklyBossesOf(weekday), bosses) << weekday;
}

TEST_F(BossHub, TheRelayRowShowsItsOwnNameOnTheSharedBannerAndLeadsNowhere) {
    Custom_Pop* hub = ui::openPopup(E_POPUPLIST::Boss, ui::hub());
    game.wait(0.5);
    auto* relay = make<C_Boss_Relay_Slot>();
    relay->setLayer(hub);
    // Slots count from 0 and titles from 1, so slot 4 reads "5."
    relay->setSlot(4);
    hub->addChild(relay);
    relay->setPosition(135, 240);
    game.wait(0.2);
    game.expect("5.Yeti Chief");
    game.expect("ui/boss/boss_021.jpg");
    relay->setEnterCountText();
    game.expect("Enter");
    const int before = player().getBossNum();
    // The tap lands 81 points right of the row's position, where the enter button is. Neither the
    // chosen boss nor the topmost popup may change.
    press(engine::Vec2{216, 240});
    EXPECT_EQ(player().getBossNum(), before);
    EXPECT_EQ(popups().getLastPopup(), hub);
}

TEST_F(BossHub, ALockedBannerHidesTheBoardBeneathIt) {
    Custom_Pop* hub = ui::openPopup(E_POPUPLIST::Boss, ui::hub());
    game.wait(0.5);
    // The last raid needs a hero of level 100.
    auto* raid = make<C_Boss_Raid_Slot>();
    raid->setLayer(hub);
    raid->setSlot(2);
    hub->addChild(raid);
    raid->setPosition(135, 240);
    game.wait(0.2);
    const auto sights = driver::look();
    const auto banner = std::ranges::find(sights, std::string("ui/boss/raid_003.jpg"), &driver::Sight::text);
    ASSERT_NE(banner, sights.end());

    // Were the banner see-through, the board beneath would show through it when it changes colour. A pixel or two of
    // its rim may round another way.
    const auto apart = [](engine::Color a, engine::Color b) {
        // A channel may differ by up to 8 before the pixel counts as changed.
        constexpr int kRounding = 8;
        return std::abs(a.r - b.r) > kRounding || std::abs(a.g - b.g) > kRounding || std::abs(a.b - b.b) > kRounding;
    };
    // The board is taken to be the row's first child. If that order changes, the test blackens
    // something else and proves nothing about the banner.
    Node* board = raid->getChildren().front().get();
    const engine::Image lit = engine::takeScreenshot();
    board->setColor({0, 0, 0});
    const engine::Image dark = engine::takeScreenshot();
    const float scale = engine::director().screenScale();
    const engine::Rect inside = banner->drawn();
    int changed = 0;
    for (int y = static_cast<int>(inside.minY() * scale) + 2; y < static_cast<int>(inside.maxY() * scale) - 2; ++y) {
        for (int x = static_cast<int>(inside.minX() * scale) + 2; x < static_cast<int>(inside.maxX() * scale) - 2;
             ++x) {
            // Sights measure y from the bottom and the screenshot counts rows from the top: in a
            // picture 960 rows high, y = 0 is row 959.
            const int row = lit.height - 1 - y;
            if (apart(lit.at(x, row), dark.at(x, row))) ++changed;
        }
    }
    EXPECT_EQ(changed, 0);
}

TEST_F(BossHub, TheDropsCaptionStandsUnderTheWeeklyTitleAndAPointRightOfTheRaidsOne) {
    Custom_Pop* hub = ui::openPopup(E_POPUPLIST::Boss, ui::hub());
    game.wait(0.5);
    // Compares whole texts and skips covered ones, because the hub beneath may hold the same
    // words. A missing text gives -1.
    const auto leftOf = [](const std::string& words) {
        const auto sights = driver::look();
        const auto sight = std::ranges::find_if(
            sights, [&](const driver::Sight& seen) { return seen.text == words && !seen.covered; });
        return sight == sights.end() ? -1.0f : sight->box.minX();
    };
    struct Case {
        BannerRow* (*make)();
        const char* title;
        float captionRightOfTitle;
    };
    // The return type is spelled out because the two lambdas make different classes, and both must
    // convert to the same function pointer.
    for (const Case& c : {Case{[]() -> BannerRow* { return make<C_Boss_Week_Slot>(); }, "1.Storm Knight", 0},
                          {[]() -> BannerRow* { return make<C_Boss_Raid_Slot>(); }, "1.", 1}}) {
        BannerRow* row = c.make();
        row->setLayer(hub);
        row->setSlot(0);
        // The high z puts the row above the hub's own rows, so its texts count as uncovered.
        hub->addChild(row, kTopZ);
        row->setPosition(135, 240);
        game.wait(0.2);
        std::string title;
        for (const driver::Sight& seen : driver::look()) {
            // The raid's title is known here by its beginning, yet leftOf needs the full text, so
            // the full text is picked up from the screen.
            if (!seen.covered && seen.text.starts_with(c.title)) title = seen.text;
        }
        ASSERT_FALSE(title.empty()) << c.title;
        EXPECT_FLOAT_EQ(leftOf("Drops") - leftOf(title), c.captionRightOfTitle) << title;
        row->removeFromParent();
    }
}

}  // namespace
