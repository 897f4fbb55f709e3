#include <dlfcn.h>
#include <gmock/gmock.h>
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

// The battle benches add this to the main thread's CPU: writes that it left out would pass for work saved.
TEST(Files, TheWritingThreadCountsTheCpuOfTheWritesThatHaveEnded) {
    const TempDir folder(std::filesystem::temp_directory_path());
    const double before = engine::files::writingCpuMilliseconds();
    constexpr size_t kSaveSize = 4 << 20;
    ASSERT_TRUE(engine::files::writeInTurn(folder / "save.json", std::string(kSaveSize, 'x')));
    EXPECT_GT(engine::files::writingCpuMilliseconds(), before);
}

}  // namespace
