// The boss stages' tables against the players that the driver builds, with real bosses.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "driver/game.h"
#include "game/battle/modes/boss_scene.h"
#include "game/battle/rules/game_speed.h"
#include "game/core/format.h"
#include "game/player/data_manager.h"

namespace {

using Clock = std::chrono::steady_clock;

/// For a look at the battle, when ZARVOLUN_SHOTS names a directory.
void shot(driver::Game& game, const std::string& name) {
    if (std::getenv("ZARVOLUN_SHOTS")) game.shot(name + ".png");
}

bool over(const driver::Game& game) {
    return game.sees("victory.png") || game.sees("defeat.png");
}

/// Beats `stage` at `difficulty`, left to the automatic mode. Prints what the frames cost, which nothing asserts.
bool beats(driver::Player who, int stage, int difficulty) {
    driver::Game game({.player = who});
    player().setAutoType(AutoMode::PotionsAndSkills);
    player().setGameSpeed(rules::kTopSpeed);
    EXPECT_TRUE(startBossStage(stage, difficulty, false));

    double worst = 0;
    int frames = 0;
    const Clock::time_point start = Clock::now();
    while (!over(game) && frames < 900 * driver::Game::kFramesPerSecond) {
        const Clock::time_point before = Clock::now();
        game.step();
        worst = std::max(worst, std::chrono::duration<double, std::milli>(Clock::now() - before).count());
        ++frames;
        if (frames % (5 * driver::Game::kFramesPerSecond) == 0)
            shot(game, formatText("boss_%02d_%03d", stage + 1, frames / 60));
    }
    shot(game, formatText("boss_%02d_end", stage + 1));
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("boss %d at %d: %d frames (%.1f s of play) in %.2f s, the worst %.1f ms\n", stage + 1, difficulty,
                frames, static_cast<double>(frames) / driver::Game::kFramesPerSecond, seconds, worst);
    return game.sees("victory.png");
}

TEST(BossBalance, ALatePlayerBeatsTheLastBossAtTheTopDifficulty) {
    EXPECT_TRUE(beats(driver::Player::Late, 19, 10));
}

TEST(BossBalance, AMidPlayerBeatsTheBossesOfHisLevel) {
    // Level 60 opens the first seven.
    EXPECT_TRUE(beats(driver::Player::Mid, 6, 1));
}

}  // namespace
