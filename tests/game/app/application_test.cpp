/*
 * Checks how the game fits its screen, and what it saves and restores as it goes to the
 * background, closes and comes back. The last three tests run a whole game through the driver and
 * wait for the start screen before they touch the player.
 */
#include <gtest/gtest.h>
#include <json/value.h>

#include "driver/game.h"
#include "game/app/display.h"
#include "game/player/data_manager.h"
#include "game/ui/sound_manager.h"

namespace {

TEST(Display, FollowsTheScreen) {
    struct Case {
        Size frame;
        float contentScale;
        Fit fit;
    };
    const Case cases[] = {
        {{1080, 1920}, 2048.f / 480, Fit::Width},
        {{768, 1024}, 2048.f / 480, Fit::Height},
        {{500, 800}, 1024.f / 480, Fit::Height},
        {{500, 801}, 1024.f / 480, Fit::Width},
        {{320, 470}, 1, Fit::Height},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(contentScaleFor(c.frame), c.contentScale) << c.frame.height;
        EXPECT_EQ(fitFor(c.frame), c.fit) << c.frame.height;
    }
}

TEST(Application, TheBackgroundPausesTheMusicAndSaves) {
    driver::Game game;
    game.until("Start", 5);
    player().addGold(25, false);

    game.background();
    EXPECT_FALSE(sounds().isAnyBgmPlaying());
    EXPECT_EQ(game.saved("gold").asDouble(), 25);

    game.foreground();
    EXPECT_TRUE(sounds().isAnyBgmPlaying());
}

TEST(Application, ClosingSavesAndTheNextLaunchStartsAfresh) {
    driver::Game game;
    game.until("Start", 5);
    player().addGold(25, false);
    // The lock lives in memory only, so it must be gone after the restart, while the gold comes
    // back from the save.
    player().setBackKeyLock(true);

    game.restart();
    EXPECT_EQ(game.saved("gold").asDouble(), 25);
    EXPECT_FALSE(player().getBackKeyLock());
    EXPECT_TRUE(sounds().isBgmPlaying("sounds/bg3.mp3"));
}

TEST(Application, ComingBackWithoutTheServerShowsTheNotice) {
    driver::Game game;
    game.until("Start", 5);
    player().setUILayer(director().getRunningScene());
    game.background();
    // Stopped while the game is in the background, so the loss can only come to light on the
    // return.
    game.stopServer();
    game.foreground();
    game.until("No connection", 2);
}

}  // namespace
