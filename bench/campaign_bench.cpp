// What the campaign's dragon stages cost on the late player, in milliseconds: the start, and the dragon's arrival.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "cost.h"
#include "driver/screen.h"
#include "engine/render/draw_list.h"
#include "engine/scene/input.h"
#include "game/combat/rules/unit_types.h"
#include "game/combat/units/unit.h"
#include "game/combat/units/unit_manager.h"
#include "game/player/families/campaign.h"
#include "late_player.h"

namespace {

using namespace bench;
using driver::Game;

constexpr double kLongestStage = 600;
constexpr double kStartSeconds = 2;

bool dragonHasCome() {
    const C_UNIT* enemy = units().getMon();
    return enemy && enemy->getUnitType() == UnitType::Dragon;
}

bool stageIsOver(const Game& game) {
    return game.sees("stage_clear.png") || game.sees("Defeated");
}

void playFrame(Game& game, engine::DrawList& list) {
    game.step();
    director().paint(list);
}

/// The first map's dragon, from its stage's Start to the stage's end. `cpu_start` is the worst frame of the press of
/// Start and of the two seconds after it; `cpu_arrival` the frame that builds the dragon.
void dragonStage(benchmark::State& state) {
    driver::Options options = latePlayer();
    options.campaign = kVareshStagesPerMap - 1;
    Game game(options);
    player().setAutoType(AutoMode::PotionsAndSkills);
    engine::DrawList list;
    for (auto _ : state) {
        game.tap("Varesh");
        game.wait(2.5);
        game.tap("main_ab_emark.png");
        game.wait(0.5);
        const auto sights = driver::look();
        const auto start = std::ranges::find(sights, "Start", &driver::Sight::text);
        if (start == sights.end()) return state.SkipWithError("the stage has no Start");

        director().input().touchBegan(start->box.centre());
        playFrame(game, list);
        std::vector<double> startFrames{costOf([&] {
                                            director().input().touchEnded(start->box.centre());
                                            playFrame(game, list);
                                        }).cpu};
        for (int frame = 0; frame < kStartSeconds * Game::kFramesPerSecond; ++frame) {
            startFrames.push_back(costOf([&] { playFrame(game, list); }).cpu);
        }

        std::optional<double> arrival;
        double worst = 0;
        for (int frame = 0; frame < kLongestStage * Game::kFramesPerSecond && !stageIsOver(game); ++frame) {
            const double cpu = costOf([&] { playFrame(game, list); }).cpu;
            worst = std::max(worst, cpu);
            if (!arrival && dragonHasCome()) arrival = cpu;
        }
        if (!arrival) return state.SkipWithError("the hero fell before the dragon came");
        state.counters["cpu_start"] = std::ranges::max(startFrames);
        state.counters["cpu_arrival"] = *arrival;
        state.counters["cpu_max"] = std::max(worst, std::ranges::max(startFrames));
    }
}
BENCHMARK(dragonStage)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
