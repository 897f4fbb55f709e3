// How many times faster than real time the driver plays each kind of battle: the frames that begin with a battle
// running, by the CPU of every thread of the process and by the clock, from the tap that starts it to the hub running
// again after it. Each repetition plays at least two minutes of battle, in as many launches as that takes, and the
// repetitions' median, least and most are printed: one short battle is a few milliseconds of CPU, which a single
// wake-up of another thread moves by a tenth.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "battle_modes.h"
#include "cost.h"
#include "engine/files/writes_in_turn.h"
#include "game/battle/battle_frame.h"
#include "late_player.h"

namespace {

using namespace bench;
using driver::Game;

/// Each kind whose battles end is played this many times from the hub in one launch: the fewest entries of a day that
/// any of them has.
constexpr int kRounds = 2;
/// The least battle time of one repetition, in seconds of the game: launches follow each other until it is reached.
constexpr double kLeastSeconds = 120;
constexpr int kRepetitions = 5;

bool inBattle() {
    const engine::Scene* scene = director().getRunningScene();
    return scene && !scene->getChildren().empty() &&
           dynamic_cast<const BattleFrame*>(scene->getChildren().front().get());
}

/// Times the frames that a battle runs in, a run of them at a time: a reading of the thread's clock is a call into the
/// system, which would cost a tenth of a cheap frame if each frame were timed alone. Between the runs the driver looks
/// at the screen for the result, which walks the whole tree: that is not the game's work, and goes untimed. After each
/// frame the thread that reads skeletons ahead is given the time that a frame lasts on a device, so that what it reads
/// is read once, by it, and counted; the clock counts that wait as if the frame had read them.
class BattleTime {
public:
    /// The run goes on for as long as no other work comes between frames: the driver's looks end it.
    void step(Game& game) {
        play([&] {
            game.step();
            giveReadsAheadTheirFrame();
        });
    }
    /// For the frames that a script plays, with the driver's work between them.
    void frame(const std::function<void()>& frame) {
        // Up to the end of the frame's writes, as a step is timed.
        play([&] {
            frame();
            engine::files::awaitWrites();
            giveReadsAheadTheirFrame();
        });
        watch_.run(false);
    }
    void pause() { watch_.run(false); }

    double seconds() const { return frames_ / static_cast<double>(Game::kFramesPerSecond); }
    /// Times real time.
    double byCpu() const { return seconds() * 1e3 / watch_.total().cpu; }
    double byClock() const { return seconds() * 1e3 / watch_.total().wall; }
    /// Shares of the process's CPU, in percent: the main thread's, and the save's writing thread's.
    double mainShare() const { return 100 * watch_.total().ownCpu / watch_.total().cpu; }
    double writingShare() const { return 100 * watch_.total().otherCpu / watch_.total().cpu; }

    BattleTime& operator+=(const BattleTime& other) {
        watch_ += other.watch_;
        frames_ += other.frames_;
        return *this;
    }

private:
    template <class Frame>
    void play(const Frame& frame) {
        const bool fighting = inBattle();
        watch_.run(fighting);
        frame();
        frames_ += fighting;
    }

    // The save's writes run on a thread of their own and end within the frame that asked for them; the rest of the
    // process's CPU is the local server's, the reading ahead of skeletons and the other threads.
    Stopwatch watch_{engine::files::writingCpuMilliseconds};
    int frames_ = 0;
};

bool showsAny(const Game& game, std::string_view texts) {
    for (size_t start = 0; start < texts.size();) {
        const size_t end = std::min(texts.find('|', start), texts.size());
        if (game.sees(std::string(texts.substr(start, end - start)))) return true;
        start = end + 1;
    }
    return false;
}

/// Until the result shows, looking for it twice a second, or for as long as the road is played.
void playToResult(Game& game, const bench::BattleMode& mode, BattleTime& time) {
    constexpr int kFramesBetweenLooks = Game::kFramesPerSecond / 2;
    const int frames = static_cast<int>(mode.seconds * Game::kFramesPerSecond);
    for (int frame = 1; frame <= frames; ++frame) {
        time.step(game);
        if (mode.results.empty() || frame % kFramesBetweenLooks != 0) continue;
        time.pause();
        if (showsAny(game, mode.results)) return;
    }
    time.pause();
    if (!mode.results.empty()) throw driver::Failure("the battle had no result in time");
}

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

/// Plays with each frame that a script plays run through `wrapper`, and then leaves the frames as they were.
void playWrapped(Game& game, const Game::FrameWrapper& wrapper, const std::function<void()>& play) {
    game.wrapFrames(wrapper);
    play();
    game.wrapFrames({});
}

/// Untimed: the frames in the hub, where the battle's skeletons are read ahead as on a device.
void playUntimed(Game& game, const std::function<void()>& play) {
    playWrapped(
        game,
        [](const auto& frame) {
            frame();
            giveReadsAheadTheirFrame();
        },
        play);
}

BattleTime playRound(Game& game, const bench::BattleMode& mode, const engine::Scene* hub) {
    BattleTime time;
    const auto timed = [&](const auto& frame) { time.frame(frame); };
    playUntimed(game, [&] { approach(game, mode); });
    playWrapped(game, timed, [&] { start(game, mode); });
    playToResult(game, mode, time);
    playWrapped(game, timed, [&] { leaveFor(game, mode, hub); });
    return time;
}

/// One launch of the mode's player, who plays its rounds: `first` is the launch's first battle, `all` every one.
void playLaunch(const bench::BattleMode& mode, BattleTime& first, BattleTime& all) {
    Game game(optionsOf(mode));
    playUntimed(game, [&] { prepareFor(game, mode); });
    const engine::Scene* hub = director().getRunningScene();
    const BattleTime opening = playRound(game, mode, hub);
    first += opening;
    all += opening;
    for (int round = 1; round < (mode.results.empty() ? 1 : kRounds); ++round) {
        playUntimed(game, [&] { backToBareHub(game); });
        all += playRound(game, mode, hub);
    }
}

/// `times_cpu` counts the CPU of every thread of the process, `times_wall` the clock; `main_pct` and `writing_pct` are
/// the main thread's and the save's writing thread's shares of that CPU, and `first_cpu` the first battle of each
/// launch alone, by CPU.
void battleSpeed(benchmark::State& state, const bench::BattleMode& mode) {
    for (auto _ : state) {
        try {
            BattleTime first;
            BattleTime all;
            int launches = 0;
            for (; all.seconds() < kLeastSeconds; ++launches) playLaunch(mode, first, all);
            state.counters["times_cpu"] = all.byCpu();
            state.counters["times_wall"] = all.byClock();
            state.counters["main_pct"] = all.mainShare();
            state.counters["writing_pct"] = all.writingShare();
            state.counters["first_cpu"] = first.byCpu();
            state.counters["battle_s"] = all.seconds();
            state.counters["launches"] = launches;
        } catch (const driver::Failure& failure) {
            return state.SkipWithError(failure.what());
        }
    }
}

double least(const std::vector<double>& values) {
    return *std::ranges::min_element(values);
}

double most(const std::vector<double>& values) {
    return *std::ranges::max_element(values);
}

[[maybe_unused]] const bool registered = [] {
    for (const bench::BattleMode& mode : battleModes()) {
        benchmark::RegisterBenchmark(("battleSpeed/" + nameOf(mode)).c_str(), battleSpeed, mode)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->Repetitions(kRepetitions)
            ->ComputeStatistics("least", least)
            ->ComputeStatistics("most", most)
            ->DisplayAggregatesOnly();
    }
    return true;
}();

}  // namespace
