/*
 * Writes the log's lines to standard error and gathers reports of missing or damaged content.
 * Errors, warnings and verbose traces all pass through write, which escapes the message first. A
 * report is either held by the innermost HeldReports of its thread or made at once: logged if its
 * wording is new, then passed to the handler. Held reports reach the log when their taker gives
 * them to reportAll.
 */
#include "engine/host/log.h"

#include <fmt/format.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <unordered_set>

#include "engine/files/file_system.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

bool verbose = false;
std::atomic<int> errors = 0;
MissingHandler missingHandler;
// The innermost holder of this thread, or null when reports are made at once. Being per thread, a
// holder on a worker leaves the main thread's reports alone.
thread_local HeldReports* heldReports = nullptr;

/// Whether a character breaks or steers the line where it is shown: the C0 and C1 controls, DEL, the line and paragraph
/// separators, and the marks that turn the direction of what follows them.
bool steers(char32_t code) {
    return code < 0x20 || (code >= 0x7f && code < 0xa0) || code == 0x061c || code == 0x200e || code == 0x200f ||
           (code >= 0x2028 && code <= 0x202e) || (code >= 0x2066 && code <= 0x2069);
}

std::string escaped(std::string_view text) {
    std::string line;
    line.reserve(text.size());
    for (std::string_view rest = text; !rest.empty();) {
        const std::string_view character = utf8::prefix(rest, 1);
        rest.remove_prefix(character.size());
        const auto lead = static_cast<unsigned char>(character.front());
        // A byte that is not UTF-8 is taken alone, as one character.
        if (character.size() == 1 && lead >= 0x80) {
            line += fmt::format("\\x{:02x}", lead);
            continue;
        }
        const char32_t code = character.size() == 1 ? lead : utf8::decode(character).front();
        if (code == '\\') {
            // Doubled so that a backslash and an "n" in the message cannot be read as an escaped
            // line break.
            line += "\\\\";
        } else if (!steers(code)) {
            line += character;
        } else if (code == '\n') {
            line += "\\n";
        } else if (code == '\r') {
            line += "\\r";
        } else if (code == '\t') {
            line += "\\t";
        } else if (code < 0x80) {
            line += fmt::format("\\x{:02x}", lead);
        } else {
            line += fmt::format("\\u{:04x}", static_cast<std::uint32_t>(code));
        }
    }
    return line;
}

void write(std::string_view message) {
    const std::string line = escaped(message);
    // The view has no terminator to rely on, so the length is passed. A zero byte in the message
    // cannot cut the line short, as it is already written as \x00.
    std::fprintf(stderr, "zarvolun: %.*s\n", static_cast<int>(line.size()), line.data());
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

std::string excerpt(std::string_view outside) {
    constexpr std::size_t kMostCharacters = 120;
    // Counted in characters, not bytes, so the cut does not fall inside a multi-byte one.
    const std::string_view kept = utf8::prefix(outside, kMostCharacters);
    return std::string(kept) + (kept.size() < outside.size() ? "..." : "");
}

// Remembers the holder it displaces, so holders nest: the newest takes the reports until it is
// destroyed.
HeldReports::HeldReports() : outer_(std::exchange(heldReports, this)) {}

HeldReports::~HeldReports() {
    // Holders must end in the reverse order of their making, on the thread that made them. Reports
    // not taken by then are lost.
    heldReports = outer_;
}

void reportMissing(std::string_view kind, std::string_view name) {
    if (heldReports) {
        heldReports->held_.emplace_back(kind, name);
        return;
    }
    static std::unordered_set<std::string> logged;
    const std::string what = fmt::format("{} {} {}", files::exists(name) ? "damaged" : "missing", kind, name);
    // Only the log skips repeats; the handler below hears of each one. The key is the whole
    // wording, so a name first missing and later damaged is logged twice.
    if (logged.insert(what).second) logError(what);
    if (missingHandler) missingHandler(what);
}

void reportAll(const std::vector<HeldReports::Report>& reports) {
    // A holder still alive on this thread would catch these again instead of letting them be made.
    for (const auto& [kind, name] : reports) reportMissing(kind, name);
}

void setMissingHandler(MissingHandler handler) {
    missingHandler = std::move(handler);
}

}  // namespace engine
