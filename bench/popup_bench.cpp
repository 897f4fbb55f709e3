// What it costs to open every popup of the game and the screens that the hub's buttons open, in frames and in
// milliseconds of the main thread's CPU: from the tap to the first frame that shows it whole.
#include <benchmark/benchmark.h>
#include <cxxabi.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <numeric>
#include <ranges>
#include <sstream>
#include <typeinfo>
#include <vector>

#include "cost.h"
#include "driver/screen.h"
#include "driver/script.h"
#include "engine/render/draw_list.h"
#include "engine/scene/input.h"
#include "game/ui/popup_manager.h"
#include "late_player.h"

namespace {

using namespace bench;
using driver::Game;

/// A popup that asks the server for its contents is whole once the answer is shown: in the driver it comes on the
/// frame after the request. The frames that follow the opening are timed as long as they build new nodes, up to this.
constexpr int kMostSettlingFrames = 10;

std::string classOf(const Custom_Pop& popup) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name{
        abi::__cxa_demangle(typeid(popup).name(), nullptr, nullptr, &status), std::free};
    return status == 0 ? name.get() : typeid(popup).name();
}

int nodesUnder(const engine::Node& node) {
    int nodes = 1;
    for (const auto& child : node.getChildren()) nodes += nodesUnder(*child);
    return nodes;
}

bool isShown(const engine::Node& node) {
    for (const engine::Node* up = &node; up; up = up->getParent()) {
        if (!up->isVisible()) return false;
        if (up == director().getRunningScene()) return true;
    }
    return false;
}

/// The frames of one opening: the one of the tap, and those after it while the popup grows, as when an answer comes.
struct Opening {
    std::vector<double> cpu;
    bool shownAtOnce = false;

    double total() const { return std::accumulate(cpu.begin(), cpu.end(), 0.0); }
    void report(benchmark::State& state) const {
        state.counters["cpu_first"] = cpu.front();
        state.counters["cpu_all"] = total();
        state.counters["frames"] = static_cast<double>(cpu.size());
        state.counters["at_once"] = shownAtOnce;
    }
};

/// Times the frame in which `open` runs, and those after it while the newest popup still gains nodes. The game draws
/// every frame.
Opening timeOpening(Game& game, const std::function<void()>& open) {
    Opening opening;
    const size_t before = popups().getPopupNowCount();
    const int nodesBefore = popups().getLastPopup() ? nodesUnder(*popups().getLastPopup()) : 0;
    opening.cpu.push_back(costOf([&] {
                              open();
                              game.step();
                          }).cpu);
    // A tab of a popup that is open already shows in that popup.
    const bool isNew = popups().getPopupNowCount() > before;
    Custom_Pop* popup = popups().getLastPopup();
    if (!popup) return opening;
    opening.shownAtOnce = isShown(*popup) && (isNew || nodesUnder(*popup) != nodesBefore);
    for (int nodes = nodesUnder(*popup); static_cast<int>(opening.cpu.size()) <= kMostSettlingFrames;) {
        const double cpu = costOf([&] { game.step(); }).cpu;
        if (popups().getLastPopup() != popup) break;
        const int now = nodesUnder(*popup);
        if (now == nodes) break;
        opening.cpu.push_back(cpu);
        nodes = now;
    }
    return opening;
}

/// The register is filled as the game launches.
std::vector<E_POPUPLIST> registeredPopups() {
    const Game game(latePlayer());
    std::vector<E_POPUPLIST> found;
    for (int number = 0; number < kPopupCount; ++number) {
        if (ui::hasPopup(static_cast<E_POPUPLIST>(number))) found.push_back(static_cast<E_POPUPLIST>(number));
    }
    return found;
}

/// The first opening of every popup in the register, each in a game of its own, over the late player's hub, as a tap on
/// its button opens it. Prints a line for each; `worst_first` is the costliest frame of a tap, `worst_all` the
/// costliest opening with the frames until its popup stops growing, and `late` counts the popups that the tap's frame
/// did not show.
void openPopups(benchmark::State& state) {
    for (auto _ : state) {
        double worstFirst = 0;
        double worstAll = 0;
        int late = 0;
        int opened = 0;
        for (const E_POPUPLIST id : registeredPopups()) {
            const int number = static_cast<int>(id);
            try {
                Game game(latePlayer());
                engine::DrawList list;
                drawEveryFrame(game, list);
                game.wait(1);
                const Opening opening = timeOpening(game, [id] { ui::openPopup(id, nullptr); });
                const Custom_Pop* popup = popups().getLastPopup();
                std::printf("%3d %-24s %6.2f ms %6.2f ms in %d frames%s\n", number,
                            popup ? classOf(*popup).c_str() : "(none)", opening.cpu.front(), opening.total(),
                            static_cast<int>(opening.cpu.size()), opening.shownAtOnce ? "" : ", not shown at once");
                worstFirst = std::max(worstFirst, opening.cpu.front());
                worstAll = std::max(worstAll, opening.total());
                late += !opening.shownAtOnce;
                ++opened;
            } catch (const driver::Failure& failure) {
                std::printf("%3d failed: %s\n", number, failure.what());
            }
        }
        state.counters["popups"] = opened;
        state.counters["worst_first"] = worstFirst;
        state.counters["worst_all"] = worstAll;
        state.counters["late"] = late;
    }
}
BENCHMARK(openPopups)->Unit(benchmark::kMillisecond)->Iterations(1);

/// The screens that the hub's buttons open, each the first time.
struct Screen {
    std::string_view name;
    /// From the hub to the button, not tapped.
    std::string_view approach;
    std::string_view button;
    /// What shows once it is whole: for most, what the server's answer brings.
    std::string_view shows;
};

constexpr std::array kScreens{
    Screen{.name = "arena", .button = "Arena", .shows = "Equipment"},
    Screen{.name = "rankings", .button = "Ranking", .shows = "Leofric6"},
    Screen{.name = "bossHub", .button = "Bosses", .shows = "1.Goblin King"},
    Screen{.name = "guildHub", .button = "Guild", .shows = "Found a guild"},
    Screen{.name = "towers",
           .approach = R"(tap "Arena"
until "Equipment" 3
)",
           .button = "Towers",
           .shows = "1.Boss Tower"},
    Screen{.name = "raids",
           .approach = R"(tap "Bosses"
wait 1
)",
           .button = "Raids",
           .shows = "1.Fallen Knight"},
};

/// `cpu_first` is the frame of the tap, `cpu_all` all frames until the screen shows what makes it whole, and `frames`
/// how many frames that took, the tap's own included.
void openScreen(benchmark::State& state, const Screen& screen) {
    constexpr int kMostFrames = 120;
    try {
        Game game(latePlayer());
        engine::DrawList list;
        drawEveryFrame(game, list);
        game.wait(1);
        std::ostringstream ignored;
        driver::runScript(game, std::string(screen.approach), ignored);
        const auto sights = driver::look();
        const auto button = std::ranges::find(sights | std::views::reverse, screen.button, &driver::Sight::text);
        if (button.base() == sights.begin()) return state.SkipWithError("the button is not in sight");
        for (auto _ : state) {
            director().input().touchBegan(button->box.centre());
            game.step();
            Opening opening;
            opening.cpu.push_back(costOf([&] {
                                      director().input().touchEnded(button->box.centre());
                                      game.step();
                                  }).cpu);
            opening.shownAtOnce = game.sees(std::string(screen.shows));
            while (!game.sees(std::string(screen.shows)) && opening.cpu.size() < kMostFrames) {
                opening.cpu.push_back(costOf([&] { game.step(); }).cpu);
            }
            if (!game.sees(std::string(screen.shows))) return state.SkipWithError("the screen never became whole");
            opening.report(state);
        }
    } catch (const driver::Failure& failure) {
        state.SkipWithError(failure.what());
    }
}

[[maybe_unused]] const bool registered = [] {
    for (const Screen& screen : kScreens) {
        benchmark::RegisterBenchmark(("openScreen/" + std::string(screen.name)).c_str(), openScreen, screen)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
    return true;
}();

}  // namespace
