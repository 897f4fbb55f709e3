// What a frame costs in every kind of battle, in milliseconds of the main thread's CPU: from the tap that starts the
// battle, through its first frame and its result, to the hub running again after it and the frame that lets the
// battle go.
#include <benchmark/benchmark.h>

#include <fmt/format.h>
#include <sys/resource.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle_modes.h"
#include "cost.h"
#include "engine/files/writes_in_turn.h"
#include "engine/net/http_client.h"
#include "engine/render/draw_list.h"
#include "engine/scene/node.h"
#include "late_player.h"

namespace {

using namespace bench;
using driver::Game;

/// The frames of one battle, told apart by where the game stood when each ended.
class BattleFrames {
public:
    /// `list` is the drawing list that every frame is painted into, kept from frame to frame as the window keeps its
    /// own.
    BattleFrames(const engine::Scene* hub, engine::DrawList& list) : hub_(hub), list_(list) {}

    void time(const std::function<void()>& frame) {
        const Sight before = sight();
        const Faults faultsBefore = faults();
        const Cost cost = costOf([&] {
            frame();
            director().paint(list_);
        });
        const Faults faultsIn = faults() - faultsBefore;
        const Sight after = sight();
        // Where a window would show the frame, it waits for the frame's writes, which went on while it was painted.
        waited_ = std::max(waited_, costOf([] { engine::files::awaitWrites(); }).wall);
        const bool inBattle = director().getRunningScene() != hub_;
        const char* part = leaving_ ? "back to the hub" : entered_ ? "in battle" : first_ ? "entering" : "before it";
        if (inBattle && !first_) {
            first_ = cost.cpu;
            firstFaults_ = faultsIn;
            part = "the battle's first";
        }
        if (!entered_) entering_ = std::max(entering_, cost.cpu);
        entered_ = entered_ || (inBattle && !director().isFading());
        if (leaving_) leaving_ = std::max(*leaving_, cost.cpu);
        if (cpu_.empty() || cost.cpu > cpu_[worst_]) {
            worst_ = cpu_.size();
            worstDid_ = whatItDid(before, after, part);
            worstFaults_ = faultsIn;
        }
        mostMinor_ = std::max(mostMinor_, faultsIn.minor);
        cpu_.push_back(cost.cpu);
        giveReadsAheadTheirFrame();
    }
    void leave() { leaving_ = 0; }

    void report(benchmark::State& state) const {
        state.counters["frames"] = static_cast<double>(cpu_.size());
        state.counters["cpu_p50"] = percentile(cpu_, 50);
        state.counters["cpu_p99"] = percentile(cpu_, 99);
        state.counters["cpu_max"] = percentile(cpu_, 100);
        state.counters["max_at_s"] = static_cast<double>(worst_) / Game::kFramesPerSecond;
        state.counters["cpu_first"] = first_.value_or(0);
        state.counters["cpu_in"] = entering_;
        state.counters["cpu_out"] = leaving_.value_or(0);
        state.counters["wait_max"] = waited_;
        state.counters["max_minflt"] = static_cast<double>(worstFaults_.minor);
        state.counters["max_majflt"] = static_cast<double>(worstFaults_.major);
        state.counters["max_nivcsw"] = static_cast<double>(worstFaults_.switches);
        state.counters["first_minflt"] = static_cast<double>(firstFaults_.minor);
        state.counters["most_minflt"] = static_cast<double>(mostMinor_);
        state.SetLabel(fmt::format("worst: frame {}, {}", worst_ + 1, worstDid_));
    }

private:
    /// What the frame can be told by: whether it took a server's reply, what it wrote and built.
    struct Sight {
        const engine::Scene* scene;
        bool awaitingReply;
        std::uint64_t writes;
        size_t nodes;
    };
    /// The main thread's page faults, minor (memory touched for the first time, or given back and taken again) and
    /// major (read from the disk), and the times it was put off its core for another.
    struct Faults {
        long minor = 0;
        long major = 0;
        long switches = 0;
        Faults operator-(const Faults& other) const {
            return {minor - other.minor, major - other.major, switches - other.switches};
        }
    };
    static Faults faults() {
        rusage usage{};
        getrusage(RUSAGE_THREAD, &usage);
        return {usage.ru_minflt, usage.ru_majflt, usage.ru_nivcsw};
    }
    static Sight sight() {
        return {director().getRunningScene(), engine::HttpClient::instance().hasPendingRequests(),
                engine::files::writesAsked(), engine::Node::liveCount()};
    }
    static std::string whatItDid(const Sight& before, const Sight& after, const char* part) {
        std::string did = part;
        if (before.awaitingReply) did += ", took a reply";
        if (after.awaitingReply) did += ", sent a request";
        if (after.scene != before.scene) did += ", a new scene";
        if (const std::uint64_t writes = after.writes - before.writes)
            did += fmt::format(", {} write{}", writes, writes == 1 ? "" : "s");
        return did + fmt::format(", {:+} nodes", static_cast<long>(after.nodes) - static_cast<long>(before.nodes));
    }

    const engine::Scene* hub_;
    engine::DrawList& list_;
    std::vector<double> cpu_;
    std::optional<double> first_;
    /// The worst frame from the start until the battle runs alone, and from the result's box back to the hub.
    double entering_ = 0;
    bool entered_ = false;
    std::optional<double> leaving_;
    /// The longest wait, by the clock, for a frame's writes once it was painted.
    double waited_ = 0;
    /// Which frame was the worst, counted from 0, and what it did.
    size_t worst_ = 0;
    std::string worstDid_;
    Faults worstFaults_;
    Faults firstFaults_;
    long mostMinor_ = 0;
};

/// `cpu_first` is the battle's first frame, `cpu_in` the worst of those until it runs without a fade, `cpu_out` the
/// worst from the result to the hub and the frame after, which frees the battle; `max_at_s` says when the worst of all
/// came, in seconds from the start, and `wait_max` is the longest that a frame, once painted, waited by the clock for
/// the writes that it had asked for. The label tells the worst frame: its number from the start, where the battle
/// stood, and what it did. `max_minflt`, `max_majflt` and `max_nivcsw` are the worst frame's page faults and the times
/// it lost its core, `first_minflt` the first frame's faults and `most_minflt` the most that any frame took.
void battleFrames(benchmark::State& state, const BattleMode& mode) {
    try {
        Game game(optionsOf(mode));
        engine::DrawList list;
        drawEveryFrame(game, list);
        prepareFor(game, mode);
        const engine::Scene* hub = director().getRunningScene();
        for (auto _ : state) {
            approach(game, mode);
            BattleFrames frames(hub, list);
            game.wrapFrames([&](const auto& frame) { frames.time(frame); });
            start(game, mode);
            playToResult(game, mode);
            frames.leave();
            leaveFor(game, mode, hub);
            // The frame after the hub's return frees the battle's nodes.
            game.step();
            drawEveryFrame(game, list);
            frames.report(state);
        }
    } catch (const driver::Failure& failure) {
        state.SkipWithError(failure.what());
    }
}

[[maybe_unused]] const bool registered = [] {
    for (const BattleMode& mode : battleModes()) {
        benchmark::RegisterBenchmark(("battleFrames/" + nameOf(mode)).c_str(), battleFrames, mode)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
    return true;
}();

}  // namespace
