#include "engine/host/log.h"

#include <cstdio>
#include <unordered_set>

namespace engine {
namespace {

bool verbose = false;
MissingHandler missingHandler;

}  // namespace

void logError(std::string_view message) {
    std::fprintf(stderr, "zarvolun: %.*s\n", static_cast<int>(message.size()), message.data());
}

void log(std::string_view message) {
    if (verbose) logError(message);
}

void setVerboseLog(bool on) {
    verbose = on;
}

void reportMissing(std::string_view kind, std::string_view name) {
    static std::unordered_set<std::string> logged;
    const std::string what = std::string(kind) + " " + std::string(name);
    if (logged.insert(what).second) logError("missing " + what);
    if (missingHandler) missingHandler(what);
}

void setMissingHandler(MissingHandler handler) {
    missingHandler = std::move(handler);
}

}  // namespace engine
