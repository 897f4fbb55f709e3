// How many times faster than real time the driver plays each kind of battle: the frames that begin with a battle
// running, by the main thread's CPU and by the clock, from the tap that starts it to the hub running again after it.
#include <benchmark/benchmark.h>

#include "battle_modes.h"
#include "cost.h"
#include "game/battle/battle_frame.h"
#include "late_player.h"

namespace {

using namespace bench;
using driver::Game;

/// Each kind whose battles end is played this many times from the hub in one launch: the fewest entries of a day that
/// any of them has.
constexpr int kRounds = 2;

bool inBattle() {
    const engine::Scene* scene = director().getRunningScene();
    return scene && !scene->getChildren().empty() &&
           dynamic_cast<const BattleFrame*>(scene->getChildren().front().get());
}

/// Times the frames that a battle runs in, a run of them at a time: a reading of the clocks takes as long as some
/// frames do.
class BattleTime {
public:
    void frame(const std::function<void()>& play) {
        const bool fighting = inBattle();
        watch_.run(fighting);
        play();
        frames_ += fighting;
    }
    void stop() { watch_.run(false); }

    double seconds() const { return frames_ / static_cast<double>(Game::kFramesPerSecond); }
    /// Times real time.
    double byCpu() const { return seconds() * 1e3 / watch_.total().cpu; }
    double byClock() const { return seconds() * 1e3 / watch_.total().wall; }

    BattleTime& operator+=(const BattleTime& other) {
        watch_ += other.watch_;
        frames_ += other.frames_;
        return *this;
    }

private:
    Stopwatch watch_;
    int frames_ = 0;
};

/// Closes whatever the battle led back to, as the back key does, until the hub asks whether to quit; then stays.
void backToBareHub(Game& game) {
    constexpr int kMostPresses = 6;
    const std::string question = "Do you want to leave the game?";
    for (int press = 0; press < kMostPresses && !game.sees(question); ++press) {
        game.back();
        game.wait(0.5);
    }
    if (!game.sees(question)) throw driver::Failure("the back key does not lead to the hub");
    game.back();
    game.wait(1);
}

BattleTime playRound(Game& game, const bench::BattleMode& mode, const engine::Scene* hub) {
    BattleTime time;
    approach(game, mode);
    game.wrapFrames([&](const auto& frame) { time.frame(frame); });
    start(game, mode);
    playToResult(game, mode);
    leaveFor(game, mode, hub);
    game.wrapFrames({});
    time.stop();
    return time;
}

/// `first_cpu` is the first battle of the launch alone, by CPU.
void battleSpeed(benchmark::State& state, const bench::BattleMode& mode) {
    for (auto _ : state) {
        try {
            Game game(optionsOf(mode));
            prepareFor(game, mode);
            const engine::Scene* hub = director().getRunningScene();
            const BattleTime first = playRound(game, mode, hub);
            BattleTime all = first;
            for (int round = 1; round < (mode.results.empty() ? 1 : kRounds); ++round) {
                backToBareHub(game);
                all += playRound(game, mode, hub);
            }
            state.counters["times_cpu"] = all.byCpu();
            state.counters["times_wall"] = all.byClock();
            state.counters["first_cpu"] = first.byCpu();
            state.counters["battle_s"] = all.seconds();
        } catch (const driver::Failure& failure) {
            return state.SkipWithError(failure.what());
        }
    }
}

[[maybe_unused]] const bool registered = [] {
    for (const bench::BattleMode& mode : battleModes()) {
        benchmark::RegisterBenchmark(("battleSpeed/" + nameOf(mode)).c_str(), battleSpeed, mode)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
    return true;
}();

}  // namespace
