// Reading the default pack's tables: loading them all, and one cell from either end of a long one.
#include <benchmark/benchmark.h>

#include "engine/files/file_system.h"
#include "game/core/xml_manager.h"

namespace {

void loadTables() {
    engine::files::setAssetRoot(ZARVOLUN_ASSETS_DIR);
    xmlManager().loadXmlDataAll();
}

void tableLoad(benchmark::State& state) {
    for (auto _ : state) loadTables();
}
BENCHMARK(tableLoad)->Unit(benchmark::kMillisecond);

void tableLookup(benchmark::State& state) {
    loadTables();
    const auto row = static_cast<int>(state.range(0));
    const auto lookUp = [row] { return xmlManager().getXmlGameData("infinity_reset", row, 2).size(); };
    if (lookUp() == 0) return state.SkipWithError("the pack lacks the row");
    for (auto _ : state) benchmark::DoNotOptimize(lookUp());
}
BENCHMARK(tableLookup)->ArgName("row")->Arg(1)->Arg(3500);

}  // namespace
