// What the driver holds in memory, and what a player's start costs it: a late player's half hour of battle in the
// endless road, and a fresh player's start up to his hub.
#include <benchmark/benchmark.h>

#include "cost.h"
#include "late_player.h"
#include "process_memory.h"

namespace {

using namespace bench;
using driver::Game;

constexpr double kBattleSeconds = 30 * 60;

/// `resident_mb` at the end of the battle and `peak_mb` the most from the launch on; the process's CPU, every thread
/// of it, in `cpu_s`.
void driverMemory(benchmark::State& state) {
    for (auto _ : state) {
        // So that the peak is this benchmark's own, and not that of those before it in the process.
        forgetThePeak();
        const Cost cost = costOf(
            [] {
                Game game(latePlayer());
                startAutomaticBattle(game);
                game.wait(kBattleSeconds);
                benchmark::DoNotOptimize(player().getStageInfinityNum());
            },
            CLOCK_PROCESS_CPUTIME_ID);
        state.counters["resident_mb"] = statusMegabytes("VmRSS");
        state.counters["peak_mb"] = statusMegabytes("VmHWM");
        state.counters["cpu_s"] = cost.cpu / 1e3;
    }
}
BENCHMARK(driverMemory)->Unit(benchmark::kSecond)->Iterations(1);

/// A fresh player's start, from the launch to his hub: the CPU of every thread of the process, in `cpu_s`, and the
/// peak of memory in `peak_mb`.
void freshStart(benchmark::State& state) {
    for (auto _ : state) {
        forgetThePeak();
        const Cost cost = costOf([] { Game game(playerOf(driver::Player::Fresh)); }, CLOCK_PROCESS_CPUTIME_ID);
        state.counters["cpu_s"] = cost.cpu / 1e3;
        state.counters["peak_mb"] = statusMegabytes("VmHWM");
    }
}
BENCHMARK(freshStart)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

}  // namespace
