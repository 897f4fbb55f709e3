// A flush of a save to a real disk, beside the least that writing those bytes safely can cost, for saves of several
// sizes.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <json/value.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <string_view>

#include "cost.h"
#include "engine/net/http_client.h"
#include "game/core/json_manager.h"
#include "game/online/server_data_manager.h"
#include "late_player.h"

namespace {

using namespace bench;

/// The floor, in the system's calls alone: the digest that the file needs, writing, syncing and renaming the file, and
/// syncing its directory, so that the rename survives a power loss.
bool writeSafely(const std::filesystem::path& path, std::string_view text) {
    std::array<unsigned char, 16> digest{};
    EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr);
    benchmark::DoNotOptimize(digest);

    const std::string temporary = path.string() + ".tmp";
    const int file = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0) return false;
    bool written = true;
    for (std::string_view rest = text; written && !rest.empty();) {
        const ssize_t count = ::write(file, rest.data(), rest.size());
        written = count > 0;
        if (written) rest.remove_prefix(static_cast<std::size_t>(count));
    }
    written = written && ::fdatasync(file) == 0;
    written = ::close(file) == 0 && written;
    if (!written || ::rename(temporary.c_str(), path.c_str()) != 0) return false;

    const int directory = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory < 0) return false;
    const bool synced = ::fsync(directory) == 0;
    return ::close(directory) == 0 && synced;
}

std::size_t savedSize() {
    return saveStore().getUserData(C_JSON_MGR::kUserFile).size();
}

/// Grows the save with copies of the player's first item record, under keys that the game never reads, until its
/// file has at least that many bytes.
void growSave(std::size_t bytes) {
    constexpr int kCopiesAtOnce = 50;
    const Json::Value record = saveStore().peek("cha_01_item_1");
    for (int copy = 1; savedSize() < bytes;) {
        for (const int last = copy + kCopiesAtOnce; copy < last; ++copy) {
            Json::Value copied = record;
            saveStore().setArrayForKey("bench_copy_" + std::to_string(copy), copied, kNoFlush);
        }
        saveStore().flush();
    }
}

struct Costs {
    void add(Cost cost) {
        cpu.push_back(cost.cpu);
        wall.push_back(cost.wall);
    }

    std::vector<double> cpu;
    std::vector<double> wall;
};

/// The mid player's save is about 100 KB and the late player's about 430 KB; larger ones are the late player's, grown.
/// The flush and the floor take turns, so that a disk whose pace varies treats them alike. The figures are medians.
void saveFlush(benchmark::State& state) {
    constexpr std::size_t kLatePlayersBytes = 400'000;
    const auto bytes = static_cast<std::size_t>(state.range(0)) * 1000;
    const TempDir saveDir(onDisk());
    const driver::Game game(
        playerOf(bytes < kLatePlayersBytes ? driver::Player::Mid : driver::Player::Late, saveDir.path()));
    growSave(bytes);
    const std::string text = saveStore().getUserData(C_JSON_MGR::kUserFile);
    const std::filesystem::path floorFile = saveDir.path() / "floor.json";
    Costs flush;
    Costs floor;
    double gold = 0;
    for (auto _ : state) {
        flush.add(costOf([&] { saveStore().setDoubleForKey("gold", ++gold, kFlush); }));
        floor.add(costOf([&] {
            if (!writeSafely(floorFile, text)) state.SkipWithError("the write failed");
        }));
        state.SetIterationTime(flush.wall.back() / 1e3);
    }
    state.counters["KB"] = static_cast<double>(text.size()) / 1000;
    state.counters["flush_wall"] = percentile(flush.wall, 50);
    state.counters["floor_wall"] = percentile(floor.wall, 50);
    state.counters["ratio_wall"] = percentile(flush.wall, 50) / percentile(floor.wall, 50);
    state.counters["flush_cpu"] = percentile(flush.cpu, 50);
    state.counters["floor_cpu"] = percentile(floor.cpu, 50);
    state.counters["ratio_cpu"] = percentile(flush.cpu, 50) / percentile(floor.cpu, 50);
}
BENCHMARK(saveFlush)
    ->ArgName("KB")
    ->Arg(100)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(3500)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(200);

/// The late player's save uploaded to the local server in the process, from the ask to the server's answer: the CPU of
/// every thread of the process and the clock, medians, for one upload; the main thread's share of that CPU.
void saveUpload(benchmark::State& state) {
    driver::Game game(latePlayer());
    Costs upload;
    std::vector<double> mainCpu;
    for (auto _ : state) {
        const Cost main = costOf([&] {
            upload.add(costOf(
                [] {
                    gameServer().onHttpPostUserDataAutoSave();
                    engine::HttpClient::instance().waitUntilIdle();
                },
                CLOCK_PROCESS_CPUTIME_ID));
        });
        mainCpu.push_back(main.cpu);
        // The answer, on the next frame.
        game.step();
    }
    state.counters["KB"] = static_cast<double>(saveStore().getUserData(C_JSON_MGR::kUserFile).size()) / 1000;
    state.counters["cpu"] = percentile(upload.cpu, 50);
    state.counters["wall"] = percentile(upload.wall, 50);
    state.counters["main_cpu"] = percentile(mainCpu, 50);
}
BENCHMARK(saveUpload)->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace
