// The players on whom speed and memory are measured. Most figures are of the late one: level 180, with a full inventory
// and everything owned.
#pragma once

#include <chrono>
#include <thread>

#include "driver/game.h"
#include "engine/animation/skeleton_data.h"
#include "engine/render/draw_list.h"
#include "engine/scene/director.h"
#include "game/battle/rules/game_speed.h"
#include "game/player/data_manager.h"

namespace bench {

/// Without a directory, the save is kept in memory. The driver's check of the atlases shown is the driver's work, not
/// the game's, and is left out.
inline driver::Options playerOf(driver::Player who, const std::string& saveDir = {}) {
    return {.player = who, .host = {.assets = ZARVOLUN_ASSETS_DIR, .saveDir = saveDir}, .checksAtlases = false};
}

inline driver::Options latePlayer(const std::string& saveDir = {}) {
    return playerOf(driver::Player::Late, saveDir);
}

/// A directory on a real disk, which the system's temporary one need not be.
inline std::filesystem::path onDisk() {
    return std::filesystem::path(ZARVOLUN_ASSETS_DIR).parent_path();
}

/// The driver plays a frame in a tenth of a millisecond or so, where a device gives the thread that reads skeletons
/// ahead the 16.7 ms that a frame lasts: so after each frame it waits for that thread, up to that long.
inline void giveReadsAheadTheirFrame() {
    using Clock = std::chrono::steady_clock;
    constexpr auto kFrame = std::chrono::microseconds(1'000'000 / driver::Game::kFramesPerSecond);
    constexpr auto kGlance = std::chrono::microseconds(100);
    for (const auto end = Clock::now() + kFrame; engine::SkeletonData::isReadingAhead() && Clock::now() < end;) {
        std::this_thread::sleep_for(kGlance);
    }
}

/// Builds the draw list after each frame that the game plays, as the window does: a label renders its letters when it
/// is first drawn, and a benchmark that skipped the drawing would find them all still to render.
inline void drawEveryFrame(driver::Game& game, engine::DrawList& list) {
    game.wrapFrames([&list](const auto& frame) {
        frame();
        engine::director().paint(list);
        giveReadsAheadTheirFrame();
    });
}

/// From the hub into endless stages that need nobody: skills and potions are automatic, and so is the next try.
inline void startAutomaticBattle(driver::Game& game) {
    constexpr int kStagesBackAfterDefeat = 10;
    player().setAutoType(AutoMode::PotionsAndSkills);
    player().setGameSpeed(rules::kTopSpeed);
    player().setIsAutoRestart(true, true);
    player().setAutoRestartStage(kStagesBackAfterDefeat);
    game.tap("main_start_btn.png");
    game.wait(1);
    game.tap("Start");
    game.until("WAVE 1", 10);
}

}  // namespace bench
