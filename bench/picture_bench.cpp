// Decoding the panels' atlases, as a panel's first opening has them decoded on another thread before it shows:
// premultiplied, as the window draws them, from files in the system's cache; and the skills' atlas in grey, as the
// Forge shows its button to compose before it has items to compose.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "engine/files/file_system.h"
#include "engine/render/texture.h"

namespace {

void panelAtlas(benchmark::State& state, const char* name, bool grey) {
    engine::files::setAssetRoot(ZARVOLUN_ASSETS_DIR);
    const std::string path = std::string("ui/plist/") + name + ".png";
    for (auto _ : state) {
        std::optional<engine::Image> image = engine::decodedFor(path, engine::Alpha::Premultiplied, grey);
        if (!image) return state.SkipWithError(("cannot decode " + path).c_str());
        benchmark::DoNotOptimize(image->pixels.data());
    }
}

}  // namespace

BENCHMARK_CAPTURE(panelAtlas, pop_03, "zv_ui_pop_03", false)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(panelAtlas, pop_04, "zv_ui_pop_04", false)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(panelAtlas, popup_list, "zv_popup_list", false)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(panelAtlas, skill_img_grey, "zv_skill_img", true)->Unit(benchmark::kMillisecond)->Iterations(10);
