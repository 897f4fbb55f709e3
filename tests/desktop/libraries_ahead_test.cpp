#include "desktop/libraries_ahead.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/audio/audio_output.h"
#include "engine/net/http_connection.h"

namespace desktop {
namespace {

using namespace std::chrono_literals;

/// A module stays loaded once loaded, so each test needs a process of its own, as ctest gives it.
constexpr const char* kLoadedBefore = "a test before this one in the same process loaded the modules";

/// Whether the module beside the program is in the process, without loading it.
bool isLoaded(const char* module) {
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
    const std::string path = (program.parent_path() / (std::string("lib") + module + ".so")).string();
    void* handle = dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD);
    if (handle) dlclose(handle);
    return handle != nullptr;
}

bool becomesLoaded(const char* module) {
    for (auto waited = 0ms; waited < 20s; waited += 10ms) {
        if (isLoaded(module)) return true;
        std::this_thread::sleep_for(10ms);
    }
    return false;
}

// Loading a library holds back the threads that start threads, so HTTP's, which the first screen needs only after
// the window, must not be loaded while the window opens; sound's is needed as it opens.
TEST(LibrariesAhead, SoundIsLoadedWhileTheWindowOpensAndHttpOnlyOnceItHas) {
    if (isLoaded(engine::kSoundModule) || isLoaded(engine::kHttpModule)) GTEST_SKIP() << kLoadedBefore;
    {
        LibrariesAhead libraries;
        libraries.waitForTheDriver();
        EXPECT_TRUE(becomesLoaded(engine::kSoundModule));
        // Time enough for HTTP's module too, were it not waiting for the window.
        std::this_thread::sleep_for(300ms);
        EXPECT_FALSE(isLoaded(engine::kHttpModule));
        libraries.windowHasOpened();
        EXPECT_TRUE(becomesLoaded(engine::kHttpModule));
    }
}

TEST(LibrariesAhead, WithoutAWindowHttpIsNeverLoaded) {
    if (isLoaded(engine::kHttpModule)) GTEST_SKIP() << kLoadedBefore;
    {
        LibrariesAhead libraries;
        libraries.waitForTheDriver();
    }
    EXPECT_FALSE(isLoaded(engine::kHttpModule));
}

}  // namespace
}  // namespace desktop
