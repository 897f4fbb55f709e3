#include "engine/host/log.h"

#include <fmt/format.h>

#include <atomic>
#include <cstdio>
#include <unordered_set>

#include "engine/files/file_system.h"

namespace engine {
namespace {

bool verbose = false;
std::atomic<int> errors = 0;
MissingHandler missingHandler;
thread_local HeldReports* heldReports = nullptr;

void write(std::string_view message) {
    std::fprintf(stderr, "zarvolun: %.*s\n", static_cast<int>(message.size()), message.data());
}

}  // namespace

void logError(std::string_view message) {
    ++errors;
    write(message);
}

void logWarning(std::string_view message) {
    write(message);
}

int errorCount() {
    return errors;
}

void log(std::string_view message) {
    if (verbose) write(message);
}

void setVerboseLog(bool on) {
    verbose = on;
}

HeldReports::HeldReports() : outer_(std::exchange(heldReports, this)) {}

HeldReports::~HeldReports() {
    heldReports = outer_;
}

void reportMissing(std::string_view kind, std::string_view name) {
    if (heldReports) {
        heldReports->held_.emplace_back(kind, name);
        return;
    }
    static std::unordered_set<std::string> logged;
    const std::string what = fmt::format("{} {} {}", files::exists(name) ? "damaged" : "missing", kind, name);
    if (logged.insert(what).second) logError(what);
    if (missingHandler) missingHandler(what);
}

void reportAll(const std::vector<HeldReports::Report>& reports) {
    for (const auto& [kind, name] : reports) reportMissing(kind, name);
}

void setMissingHandler(MissingHandler handler) {
    missingHandler = std::move(handler);
}

}  // namespace engine
