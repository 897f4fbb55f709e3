// A flush of the late player's save to a real disk, beside the least that writing those bytes safely can cost.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <array>

#include "cost.h"
#include "engine/files/file_system.h"
#include "game/core/json_manager.h"
#include "late_player.h"

namespace {

using namespace bench;

/// The floor: hashing, writing, syncing and renaming.
bool writeSafely(const std::string& path, const std::string& text) {
    std::array<unsigned char, 16> digest{};
    EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr);
    return engine::files::writeAtomically(path, text);
}

struct Costs {
    void add(Cost cost) {
        cpu.push_back(cost.cpu);
        wall.push_back(cost.wall);
    }

    std::vector<double> cpu;
    std::vector<double> wall;
};

/// The two take turns, so that a disk whose pace varies treats them alike. The figures are medians.
void saveFlush(benchmark::State& state) {
    const TempDir saveDir(onDisk());
    const driver::Game game(latePlayer(saveDir.path()));
    const std::string text = saveStore().getUserData(C_JSON_MGR::kUserFile);
    Costs flush;
    Costs floor;
    double gold = 0;
    for (auto _ : state) {
        flush.add(costOf([&] { saveStore().setDoubleForKey("gold", ++gold, kFlush); }));
        floor.add(costOf([&] {
            if (!writeSafely(saveDir / "floor.json", text)) state.SkipWithError("the write failed");
        }));
        state.SetIterationTime(flush.wall.back() / 1e3);
    }
    state.counters["KB"] = static_cast<double>(text.size()) / 1000;
    state.counters["flush_wall"] = percentile(flush.wall, 50);
    state.counters["floor_wall"] = percentile(floor.wall, 50);
    state.counters["flush_cpu"] = percentile(flush.cpu, 50);
    state.counters["floor_cpu"] = percentile(floor.cpu, 50);
}
BENCHMARK(saveFlush)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(200);

}  // namespace
