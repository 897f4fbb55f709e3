/*
 * Plays a new player's way from the title through the intro and the terms to a name or an accepted
 * account, by taps and by the words then on screen. Every test gets its own game, and the helpers
 * build on each other: one passes the title, the next goes on to the terms page and ticks its box,
 * where most tests begin. Results are read from the screen, from the save and from the live
 * player.
 */
#include <gtest/gtest.h>
#include <json/value.h>

#include "driver/game.h"
#include "engine/scene/input.h"
#include "game/core/json_manager.h"
#include "game/core/text.h"
#include "game/online/server_root.h"
#include "game/player/data_manager.h"
#include "game/screens/startup/nick_scene.h"
#include "game/ui/scenes.h"
#include "game/ui/sound_manager.h"

namespace {

class Startup : public testing::Test {
protected:
    // Where an episode's page is tapped to turn it once it stands complete.
    static constexpr Vec2 kAnywhere{135, 400};

    // The single step lets a scene change asked for by the last tap begin its fade; without it the
    // wait could find no fade yet and end at once.
    void settle() {
        game.step();
        game.until([] { return !director().isFading(); }, 2);
    }
    void start() {
        game.until("Start", 5);
        game.tap("Start");
        settle();
    }
    // Leaves the terms page open with its box ticked, so a test can tap Accept straight away.
    void agree() {
        start();
        game.tap("Skip");
        settle();
        game.tap("main_check_off.png");
    }
    /// Completes the page, checks it, and leaves it standing.
    void read(const std::string& words, const std::string& shot) {
        game.wait(0.6);
        game.tap("skip.png");
        // The width is checked only on a sight that holds exactly these words; if there is none
        // the loop passes, and the expectation after it fails instead.
        for (const auto& sight : driver::look()) {
            if (sight.text == words) {
                EXPECT_LT(sight.box.maxX(), 238) << words;
            }
        }
        game.expect(words);
        if (std::getenv("ZARVOLUN_SHOTS")) game.shot(shot + ".png");
    }

    driver::Game game;
};

TEST_F(Startup, AFirstRunWaitsForItsDefaultsAndPlaysTheTitleMusic) {
    game.wait(1);
    EXPECT_FALSE(game.sees("Start"));
    game.until("Start", 1);
    EXPECT_FALSE(game.sees("Loading..."));
    EXPECT_TRUE(game.saved("first").asBool());
    EXPECT_TRUE(game.sees("KR"));
    EXPECT_TRUE(sounds().isBgmPlaying("sounds/bg3.mp3"));
}

TEST_F(Startup, TheLanguageListOffersKorean) {
    game.until("Start", 5);
    // Flushed before the restart, so that the new launch finds it in the save. With 12 the title
    // shows EN, and picking KR stores 1.
    saveStore().setIntegerForKey("languagetype", 12, kFlush);
    game.restart();
    game.until("Start", 0.5);
    EXPECT_FALSE(game.sees("KR"));
    game.tap("EN");
    game.tap("KR");
    EXPECT_FALSE(game.sees("EN"));
    EXPECT_EQ(game.saved("languagetype").asInt(), 1);
}

TEST_F(Startup, TheIntrosArrowNeverLeavesButItsContinueButtonDoes) {
    start();
    for (int page = 1; page <= 5; ++page) {
        read(text({"intro", page}), formatText("intro_%d", page));
        // The first tap on the arrow, in read(), completed the page, so this one turns it. On the
        // fifth page it must do nothing, which the two seconds below give it time to disprove.
        game.tap("skip.png");
    }
    game.wait(2);
    EXPECT_FALSE(game.sees("Terms of Use"));
    game.tap("images/blank1.png");
    game.until("Terms of Use", 2);
}

TEST_F(Startup, ASecondLaunchSkipsTheIntro) {
    agree();
    game.tap("Accept");
    game.until("Loading..", 2);
    const std::string name = player().getUserName();
    EXPECT_TRUE(player().getIsUpdateItemNum());

    game.restart();
    game.until("Start", 0.5);
    game.tap("Start");
    // Loading follows Start directly, with no intro or terms between, and the name must be the one
    // from the first launch.
    game.until("Loading..", 0.5);
    EXPECT_EQ(player().getUserName(), name);
}

TEST_F(Startup, AcceptAsksOnceAtATimeAndAgainAfterAFailure) {
    agree();
    // The box was ticked by agree(), so this tap clears it and the next Accept must be refused.
    game.tap("main_check_on.png");
    game.tap("Accept");
    game.wait(1);
    EXPECT_FALSE(game.saved("is_name").asBool()) << "the box is not ticked";
    game.tap("main_check_off.png");

    const std::string root = serverRoot();
    setServerRoot("http://127.0.0.1:1/");
    game.tap("Accept");
    // After the word on the box that was not ticked.
    game.until("The server did not answer", 3);
    game.expect("Terms of Use");

    setServerRoot(root);
    int loadingScenes = 0;
    // Replaces the loading scene with an empty one that counts how often it is made.
    ui::registerScene(SceneId::ShortLoading, [&] { return ++loadingScenes, Scene::create(); });
    // Both taps go to the input with no game step between them, so the second comes before the
    // first can be answered. One loading scene means that only one request went through.
    for (int press = 0; press < 2; ++press) {
        director().input().touchBegan({135, 180});
        director().input().touchEnded({135, 180});
    }
    game.wait(1);
    EXPECT_EQ(loadingScenes, 1);
}

TEST_F(Startup, TheNamePanelOpensAnAccountOnlyUnderANameThatTheServerPasses) {
    agree();
    // The cast is unchecked: it holds only while the name scene is the current layer, hence after
    // agree().
    static_cast<Nick_Scene*>(player().getMainLoadingSceneLayer())->setUserName();
    game.until(text({"tutorial", 2}), 3);
    if (std::getenv("ZARVOLUN_SHOTS")) game.shot("name_panel.png");
    const auto send = [this](const std::string& typed) {
        game.tap("main_login.png");
        game.type(typed);
        game.tap(text({"main", 51}));
    };

    send("Wan");
    game.wait(3);
    EXPECT_FALSE(player().hasUserName()) << "too short";

    // The field keeps what was typed before, so "Wan" and "derer" make "Wanderer".
    send("derer");
    game.until("Loading..", 2);
    game.until([] { return !player().getUUID().empty(); }, 2);
    EXPECT_EQ(game.saved("user_name").asString(), "Wanderer");
    EXPECT_GT(player().getFreeGachaTime(5), 0u);
}

TEST_F(Startup, TheTermsScrollToTheirLastLineAndNoFurther) {
    agree();
    // Ten drags of 70 points ask for 700 in all; the last line must still be in view afterwards.
    for (int drags = 0; drags < 10; ++drags) game.drag({135, 255}, {135, 325});
    game.wait(1);
    for (const auto& sight : driver::look()) {
        if (sight.text == text({"main", 47})) {
            EXPECT_NEAR(sight.box.size.height, 78, 0.5);
        }
    }
    game.expect(text({"main", 47}));
}

TEST_F(Startup, EveryEpisodeIsToldOverTheSceneBeneathAndLosesNothing) {
    agree();
    player().setUserName("Wanderer99");
    for (int episode = 1; episode <= 5; ++episode) {
        player().setEpisodeNum(episode);
        const int itemNumber = player().getItemUniqueNum();
        player().addGold(10, false);
        ui::pushScene(SceneId::Episode, {.seconds = 1});
        settle();
        // Each pass adds 10, so the third episode must find 30: gold from earlier passes survives
        // the scenes pushed over it.
        EXPECT_EQ(player().getGold(), 10 * episode);
        EXPECT_EQ(player().getItemUniqueNum(), itemNumber + 2);
        game.expect(text({"episode", episode + 1}));

        for (int page = 0; page < 3; ++page) {
            // Three rows to an episode: the first takes 7 to 9, the fifth 19 to 21.
            read(text({"episode", 3 * episode + page + 4}, "Wanderer99", 0, 0),
                 formatText("episode_%d_%d", episode, page));
            game.tap(kAnywhere);
        }
        game.until("Terms of Use", 1);
        EXPECT_TRUE(sounds().isBgmPlaying("sounds/bg3.mp3"));
    }
}

}  // namespace
