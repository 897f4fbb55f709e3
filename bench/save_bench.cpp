// A flush of a late player's save, beside the least that writing those bytes safely can cost.
#include <benchmark/benchmark.h>
#include <json/value.h>
#include <openssl/evp.h>

#include <array>

#include "game/core/format.h"
#include "support/save_folder.h"

namespace {

/// 250 records shaped like items and stones, and the plain fields of a long-played game: about 450 KB.
void fillSave() {
    C_JSON_MGR& store = saveStore();
    store.readJson(false);
    for (int slot = 1; slot <= 250; ++slot) {
        Json::Value record;
        for (int field = 0; field < 28; ++field) record[formatText("nOptionType_%d", field)] = slot + field;
        for (int field = 0; field < 22; ++field) record[formatText("fOptionValue_%d", field)] = slot / (field + 3.0);
        store.setArrayForKey(formatText("cha_01_item_%d", slot), record, kNoFlush);
    }
    for (int field = 0; field < 800; ++field)
        store.setIntegerForKey(formatText("some_level_%03d", field), field, kNoFlush);
    store.flush();
}

void reportSize(benchmark::State& state) {
    state.counters["KB"] = static_cast<double>(SaveFolder::savedText().size()) / 1000;
}

void saveFlush(benchmark::State& state) {
    const SaveFolder folder;
    fillSave();
    double gold = 0;
    for (auto _ : state) saveStore().setDoubleForKey("gold", ++gold, kFlush);
    reportSize(state);
}
BENCHMARK(saveFlush)->Unit(benchmark::kMillisecond)->UseRealTime();

/// Hashing, writing, syncing and renaming.
void saveFlushFloor(benchmark::State& state) {
    const SaveFolder folder;
    fillSave();
    const std::string text = SaveFolder::savedText();
    const std::string path = folder.saveDir / C_JSON_MGR::kUserFile;
    std::array<unsigned char, 16> digest{};
    for (auto _ : state) {
        EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr);
        if (!engine::files::writeAtomically(path, text)) state.SkipWithError("the write failed");
    }
    reportSize(state);
}
BENCHMARK(saveFlushFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
