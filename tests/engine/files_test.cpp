#include <dlfcn.h>
#include <gmock/gmock.h>
#include <stdio.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/files/file_system.h"
#include "engine/files/writes_in_turn.h"
#include "support/temp_dir.h"

// This program's own forms of the calls that make a file durable stand between the engine and the C library, and note
// what reached the system while a test listens.
namespace {

std::vector<std::string>* heardCalls = nullptr;

std::string pathOfDescriptor(int descriptor) {
    std::error_code error;
    const auto path = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(descriptor), error);
    return error ? "?" : path.string();
}

void hear(const std::string& call) {
    if (heardCalls) heardCalls->push_back(call);
}

template <class Function>
Function* systemsOwn(const char* name) {
    static Function* const function = reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
    return function;
}

}  // namespace

extern "C" int fsync(int descriptor) {
    hear("fsync " + pathOfDescriptor(descriptor));
    return systemsOwn<int(int)>("fsync")(descriptor);
}

extern "C" int fdatasync(int descriptor) {
    hear("fdatasync " + pathOfDescriptor(descriptor));
    return systemsOwn<int(int)>("fdatasync")(descriptor);
}

extern "C" int rename(const char* from, const char* to) noexcept {
    hear(std::string("rename to ") + to);
    return systemsOwn<int(const char*, const char*)>("rename")(from, to);
}

extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) noexcept {
    hear(std::string(flags & RENAME_EXCHANGE ? "exchange with " : "rename to ") + to);
    return systemsOwn<int(int, const char*, int, const char*, unsigned)>("renameat2")(fromFolder, from, toFolder, to,
                                                                                      flags);
}

namespace {

using testing::ElementsAre;

TEST(Files, AReplacedFileIsSyncedAndThenItsDirectoryAfterTheRename) {
    const TempDir folder(std::filesystem::temp_directory_path());
    const std::string target = folder / "save.json";
    ASSERT_TRUE(engine::files::writeAtomically(target, "old"));

    std::vector<std::string> calls;
    heardCalls = &calls;
    const bool written = engine::files::writeAtomically(target, "new");
    heardCalls = nullptr;

    ASSERT_TRUE(written);
    EXPECT_THAT(calls,
                ElementsAre("fdatasync " + target + ".tmp", "rename to " + target, "fsync " + folder.path().string()));
    EXPECT_EQ(engine::files::read(target), "new");
}

TEST(Files, ARewrittenFileIsSyncedThenSwappedIntoPlaceAndThenItsDirectorySynced) {
    const TempDir folder(std::filesystem::temp_directory_path());
    const std::string target = folder / "save.json";
    const std::string_view first[] = {"first"};
    ASSERT_TRUE(engine::files::rewriteAtomically(target, first));

    std::vector<std::string> calls;
    heardCalls = &calls;
    const std::string_view second[] = {"sec", "", "ond"};
    const bool written = engine::files::rewriteAtomically(target, second);
    heardCalls = nullptr;

    ASSERT_TRUE(written);
    EXPECT_THAT(calls, ElementsAre("fdatasync " + target + ".tmp", "exchange with " + target,
                                   "fsync " + folder.path().string()));
    EXPECT_EQ(engine::files::read(target), "second");
}

// Each write goes over the pages of the file before last, which may be longer or shorter than the new text.
TEST(Files, EachRewriteLeavesExactlyItsTextWhateverTheFileThatItWritesOver) {
    const TempDir folder(std::filesystem::temp_directory_path());
    const std::string target = folder / "save.json";
    const std::string large(300'000, 'l');
    const std::string small = "small";
    for (const std::string& text : {large, small, large, std::string(), large, small, small}) {
        // More pieces than one call of the system takes.
        std::vector<std::string_view> pieces;
        for (size_t at = 0; at < text.size(); at += 100) pieces.push_back(std::string_view(text).substr(at, 100));
        ASSERT_TRUE(engine::files::rewriteAtomically(target, pieces));
        ASSERT_EQ(engine::files::read(target), text) << text.size();
    }
}

// A copy of the save made by a link shares its pages: a write that went over them would change the copy.
TEST(Files, ARewriteNeverWritesOverAFileThatAnotherNameShares) {
    const TempDir folder(std::filesystem::temp_directory_path());
    const std::string target = folder / "save.json";
    const std::string copy = folder / "copy.json";
    for (const std::string_view text : {"one", "two"})
        ASSERT_TRUE(engine::files::rewriteAtomically(target, {&text, 1}));
    std::filesystem::create_hard_link(target, copy);
    for (const std::string_view text : {"three", "four", "five"}) {
        ASSERT_TRUE(engine::files::rewriteAtomically(target, {&text, 1}));
        EXPECT_EQ(engine::files::read(target), text);
        EXPECT_EQ(engine::files::read(copy), "two");
    }
}

// The battle benches add this to the main thread's CPU: writes that it left out would pass for work saved.
TEST(Files, TheWritingThreadCountsTheCpuOfTheWritesThatHaveEnded) {
    const TempDir folder(std::filesystem::temp_directory_path());
    const double before = engine::files::writingCpuMilliseconds();
    constexpr size_t kSaveSize = 4 << 20;
    ASSERT_TRUE(engine::files::writeInTurn(folder / "save.json", std::string(kSaveSize, 'x')));
    EXPECT_GT(engine::files::writingCpuMilliseconds(), before);
}

}  // namespace
