// What playing costs on the late player, in milliseconds: frames, panels and the launch.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include "cost.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/input.h"
#include "game/battle/modes/boss_scene.h"
#include "game/combat/units/unit_manager.h"
#include "late_player.h"

namespace {

using namespace bench;
using driver::Game;

constexpr int kBattleSeconds = 600;
constexpr int kHubSeconds = 120;

/// All that the game does for a frame before the window takes over.
void playFrame(Game& game, engine::DrawList& list) {
    game.step();
    director().paint(list);
}

void reportFrames(benchmark::State& state, Game& game) {
    engine::DrawList list;
    std::vector<double> cpu;
    std::vector<double> wall;
    std::vector<double> drawCalls;
    int sceneChanges = 0;
    for (auto _ : state) {
        const engine::Scene* scene = director().getRunningScene();
        const Cost cost = costOf([&] { playFrame(game, list); });
        cpu.push_back(cost.cpu);
        wall.push_back(cost.wall);
        drawCalls.push_back(static_cast<double>(list.batches().size()));
        sceneChanges += director().getRunningScene() != scene;
    }
    state.counters["scenes"] = sceneChanges;
    state.counters["cpu_p50"] = percentile(cpu, 50);
    state.counters["cpu_p99"] = percentile(cpu, 99);
    state.counters["cpu_max"] = percentile(cpu, 100);
    state.counters["wall_p99"] = percentile(wall, 99);
    state.counters["draws_p50"] = percentile(drawCalls, 50);
    state.counters["draws_max"] = percentile(drawCalls, 100);
}

void hubFrame(benchmark::State& state) {
    Game game(latePlayer());
    reportFrames(state, game);
}
BENCHMARK(hubFrame)->Unit(benchmark::kMillisecond)->Iterations(kHubSeconds* Game::kFramesPerSecond);

/// Over several stages, with the changes of scene between them: `scenes` counts those, and `cpu_max` is the worst
/// frame.
void battleFrame(benchmark::State& state, driver::Player who) {
    Game game(playerOf(who));
    startAutomaticBattle(game);
    reportFrames(state, game);
}

void battleMinutes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)->Iterations(kBattleSeconds * Game::kFramesPerSecond);
}
BENCHMARK_CAPTURE(battleFrame, fresh, driver::Player::Fresh)->Apply(battleMinutes);
BENCHMARK_CAPTURE(battleFrame, mid, driver::Player::Mid)->Apply(battleMinutes);
BENCHMARK_CAPTURE(battleFrame, late, driver::Player::Late)->Apply(battleMinutes);

/// The last boss stage, from its entry to its result box: `cpu_arrival` is the frame in which the boss comes, and
/// `cpu_max` the worst.
void bossFrame(benchmark::State& state) {
    constexpr int kLastBoss = 19;
    Game game(latePlayer());
    player().setAutoType(AutoMode::PotionsAndSkills);
    if (!startBossStage(kLastBoss, 1, false)) return state.SkipWithError("the last boss stage refused the player");
    engine::DrawList list;
    std::vector<double> cpu;
    double arrival = 0;
    for (auto _ : state) {
        const bool awaited = arrival == 0 && !units().getMon();
        const Cost cost = costOf([&] { playFrame(game, list); });
        cpu.push_back(cost.cpu);
        if (awaited && units().getMon()) arrival = cost.cpu;
    }
    state.counters["cpu_arrival"] = arrival;
    state.counters["max_at_s"] =
        static_cast<double>(std::ranges::max_element(cpu) - cpu.begin()) / Game::kFramesPerSecond;
    state.counters["cpu_p99"] = percentile(cpu, 99);
    state.counters["cpu_max"] = percentile(cpu, 100);
}
BENCHMARK(bossFrame)->Unit(benchmark::kMillisecond)->Iterations(40 * Game::kFramesPerSecond);

/// A duel covers the hub when it starts and uncovers it at its end, and each time the hub's whole tree, with every
/// panel built and hidden, leaves or enters the stage. `nodes` is the size of that tree.
void coverHub(benchmark::State& state) {
    Game game(latePlayer());
    engine::Scene* hub = director().getRunningScene();
    for (auto _ : state) {
        hub->leaveStage();
        hub->enterStage();
    }
    const std::function<int(const engine::Node&)> count = [&](const engine::Node& node) {
        int nodes = 1;
        for (const auto& child : node.getChildren()) nodes += count(*child);
        return nodes;
    };
    state.counters["nodes"] = count(*hub);
}
BENCHMARK(coverHub)->Unit(benchmark::kMicrosecond)->Iterations(1000);

/// From the finger's lifting to the first frame of the panel. The first opening also renders the panel's letters.
void openPanel(benchmark::State& state, const char* tab) {
    Game game(latePlayer());
    engine::DrawList list;
    const auto sights = driver::look();
    const auto button = std::ranges::find(sights, tab, &driver::Sight::text);
    if (button == sights.end()) return state.SkipWithError("the hub lacks the tab");

    std::vector<double> cpu;
    for (auto _ : state) {
        director().input().touchBegan(button->box.centre());
        playFrame(game, list);
        const Cost cost = costOf([&] {
            director().input().touchEnded(button->box.centre());
            playFrame(game, list);
        });
        if (!game.sees("main_button_select_01.png")) return state.SkipWithError("the panel did not open");
        cpu.push_back(cost.cpu);
        state.SetIterationTime(cost.wall / 1e3);
        game.wait(1);
        game.back();
        game.wait(1);
    }
    state.counters["cpu_first"] = cpu.front();
    state.counters["cpu_p50"] = percentile(cpu, 50);
    state.counters["draws"] = static_cast<double>(list.batches().size());
}

void fewOpenings(benchmark::internal::Benchmark* benchmark) {
    benchmark->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);
}
BENCHMARK_CAPTURE(openPanel, varesh, "main_button_varesh.png")->Apply(fewOpenings);
BENCHMARK_CAPTURE(openPanel, gear, "main_button_equip.png")->Apply(fewOpenings);
BENCHMARK_CAPTURE(openPanel, forge, "main_button_forge.png")->Apply(fewOpenings);
BENCHMARK_CAPTURE(openPanel, preparation, "main_button_potion.png")->Apply(fewOpenings);
BENCHMARK_CAPTURE(openPanel, growth, "main_button_artifact.png")->Apply(fewOpenings);
BENCHMARK_CAPTURE(openPanel, shop, "main_button_gacha.png")->Apply(fewOpenings);

/// From nothing to the start button, with the atlases decoded as for a window, but without the window and the sounds.
void launch(benchmark::State& state) {
    const TempDir saveDir(onDisk());
    driver::Options options = latePlayer(saveDir.path());
    Game{options}.step();
    options.player = driver::Player::None;

    engine::textures().setPreloader([](engine::Texture& texture) { texture.takeImage(); });
    engine::DrawList list;
    for (auto _ : state) {
        std::optional<Game> game;
        const auto showStartButton = [&] {
            for (game.emplace(options); !game->sees("Start"); playFrame(*game, list)) {
                std::this_thread::sleep_for(std::chrono::duration<double>(1.0 / Game::kFramesPerSecond));
            }
        };
        const Cost cost = costOf(showStartButton, CLOCK_PROCESS_CPUTIME_ID);
        state.SetIterationTime(cost.wall / 1e3);
        state.counters["cpu_all_threads"] = cost.cpu;
    }
    engine::textures().setPreloader({});
}
BENCHMARK(launch)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

}  // namespace
