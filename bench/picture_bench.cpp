// Decoding the panels' atlases, as a panel's first opening has them decoded on another thread before it shows:
// premultiplied, as the window draws them, from files in the system's cache.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "engine/files/file_system.h"
#include "engine/render/image.h"

namespace {

void panelAtlas(benchmark::State& state, const char* name) {
    engine::files::setAssetRoot(ZARVOLUN_ASSETS_DIR);
    const std::string path = std::string("ui/plist/") + name + ".png";
    for (auto _ : state) {
        std::optional<engine::Image> image = engine::Image::load(path);
        if (!image) return state.SkipWithError(("cannot decode " + path).c_str());
        image->premultiply();
        benchmark::DoNotOptimize(image->pixels.data());
    }
}

}  // namespace

BENCHMARK_CAPTURE(panelAtlas, pop_03, "zv_ui_pop_03")->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(panelAtlas, pop_04, "zv_ui_pop_04")->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(panelAtlas, popup_list, "zv_popup_list")->Unit(benchmark::kMillisecond)->Iterations(10);
