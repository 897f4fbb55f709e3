/*
 * Finds functions in shared libraries that lie beside the program, loading each library at the
 * first request for it. A map kept under a lock remembers the handles, which are never closed, so
 * functions handed out stay valid while the program runs.
 */
#include "engine/host/modules.h"

#include <dlfcn.h>

#include <filesystem>
#include <map>
#include <mutex>
#include <string>

#include "engine/host/log.h"

namespace engine {
namespace {

/// Beside the program, wherever it was started from.
std::string pathOf(const char* module) {
    std::error_code unknown;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", unknown);
    // With the program at /opt/game/play, the module "zarvolun-sound" gives
    // /opt/game/libzarvolun-sound.so.
    return (program.parent_path() / (std::string("lib") + module + ".so")).string();
}

}  // namespace

void* moduleFunction(const char* module, const char* name) {
    static std::mutex mutex;
    static std::map<std::string, void*, std::less<>> loaded;
    const std::scoped_lock lock(mutex);
    auto [entry, isNew] = loaded.try_emplace(module);
    if (isNew) {
        const std::string path = pathOf(module);
        // RTLD_NOW makes an unresolved function fail here, not at its first call. A failed load
        // leaves its null in the map, so it is neither tried nor logged again.
        entry->second = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!entry->second) logError("cannot load " + path + ": " + dlerror());
    }
    if (!entry->second) return nullptr;
    void* function = dlsym(entry->second, name);
    if (!function) logError(std::string("the module ") + module + " has no " + name);
    return function;
}

}  // namespace engine
