// The log, and the one place where missing content is reported.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// Something that went wrong and that the game survives. Always written to standard error.
void logError(std::string_view message);
/// How many errors have been logged. The test driver's monkey fails when it rises.
int errorCount();

/// Something unusual that the game has set right, such as a value out of range in the save. Always written to
/// standard error, and not counted as an error.
void logWarning(std::string_view message);

/// A trace of normal operation. Written only after `setVerboseLog(true)`, which the desktop's --verbose asks for.
void log(std::string_view message);
void setVerboseLog(bool on);

/// Says that the pack lacks, or holds a corrupt, `kind` ("picture", "sound", "text"...) called `name`.
/// Each is logged once; the game goes on.
void reportMissing(std::string_view kind, std::string_view name);

/// Hears of every report, as "kind name". The test driver fails on it.
using MissingHandler = std::function<void(const std::string& what)>;
void setMissingHandler(MissingHandler handler);

}  // namespace engine
