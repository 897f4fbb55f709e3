// zarvolun-night [HOURS]: leaves the late player in automatic battle, and prints for each hour what the game holds.
#include <fmt/format.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <fstream>

#include "engine/render/draw_list.h"
#include "late_player.h"

namespace {

constexpr int kSecondsPerHour = 3600;

double residentMegabytes() {
    long pages = 0;
    long residentPages = 0;
    std::ifstream("/proc/self/statm") >> pages >> residentPages;
    return static_cast<double>(residentPages * sysconf(_SC_PAGESIZE)) / 1e6;
}

/// Nodes come and go with every blow, so one count says little: a leak shows in the fewest and the mean.
struct NodeCounts {
    size_t fewest = SIZE_MAX;
    size_t most = 0;
    double mean = 0;
};

/// Counts once a second, and paints as often, so that glyphs and layouts are made too.
NodeCounts playHour(driver::Game& game, engine::DrawList& list) {
    NodeCounts counts;
    for (int second = 0; second < kSecondsPerHour; ++second) {
        game.wait(1);
        director().paint(list);
        const size_t live = Node::liveCount();
        counts.fewest = std::min(counts.fewest, live);
        counts.most = std::max(counts.most, live);
        counts.mean += static_cast<double>(live) / kSecondsPerHour;
    }
    return counts;
}

void playNight(int hours) {
    driver::Game game(bench::latePlayer());
    engine::DrawList list;
    bench::startAutomaticBattle(game);
    fmt::print("hour stage resident MB  nodes: fewest   mean   most at the end\n");
    for (int hour = 1; hour <= hours; ++hour) {
        const NodeCounts nodes = playHour(game, list);
        fmt::print("{:4} {:5} {:11.1f} {:14} {:6.0f} {:6} {:10}\n", hour, player().getStageInfinityNum(),
                   residentMegabytes(), nodes.fewest, nodes.mean, nodes.most, Node::liveCount());
        std::fflush(stdout);
    }
}

}  // namespace

int main(int argc, char** argv) {
    int hours = 8;
    CLI::App commandLine{"Leaves the late player in automatic battle, and prints for each hour what the game holds.",
                         "zarvolun-night"};
    commandLine.add_option("HOURS", hours, "How many hours to play")->capture_default_str()->check(CLI::Range(1, 1000));
    CLI11_PARSE(commandLine, argc, argv);
    try {
        playNight(hours);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return 1;
    }
    return 0;
}
