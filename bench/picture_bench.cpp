// Decoding the panels' atlases, as a panel's first opening has them decoded on another thread before it shows:
// premultiplied, as the window draws them, from files in the system's cache; and the Forge's button to compose in grey,
// as the Forge shows it before it has items to compose: its frame alone of the skills' atlas.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "engine/files/file_system.h"
#include "engine/render/sprite_frames.h"
#include "engine/render/texture.h"

namespace {

void decode(benchmark::State& state, const std::string& path, const engine::Copy& copy) {
    std::optional<engine::Image> image;
    for (auto _ : state) {
        image = engine::decodedFor(path, engine::Alpha::Premultiplied, copy);
        if (!image) return state.SkipWithError(("cannot decode " + path).c_str());
        benchmark::DoNotOptimize(image->pixels.data());
    }
    state.counters["copy_kb"] = static_cast<double>(image->pixels.size() * sizeof(engine::Color)) / 1024;
}

void panelAtlas(benchmark::State& state, const char* name) {
    engine::files::setAssetRoot(ZARVOLUN_ASSETS_DIR);
    decode(state, std::string("ui/plist/") + name + ".png", {});
}

void greyFrame(benchmark::State& state) {
    engine::files::setAssetRoot(ZARVOLUN_ASSETS_DIR);
    // Frames of their own, which leave the game's as they are for the benchmarks after this one.
    engine::SpriteFrames frames;
    frames.addAtlas("ui/plist/zv_skill_img.plist");
    const engine::SpriteFrame frame = frames.get("smith_compose_btn.png");
    if (!frame.texture) return state.SkipWithError("the pack lacks the button to compose");
    decode(state, frame.texture->path(), frame.copy(true));
}

}  // namespace

BENCHMARK_CAPTURE(panelAtlas, pop_03, "zv_ui_pop_03")->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(panelAtlas, pop_04, "zv_ui_pop_04")->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(panelAtlas, popup_list, "zv_popup_list")->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(greyFrame)->Unit(benchmark::kMillisecond)->Iterations(10);
