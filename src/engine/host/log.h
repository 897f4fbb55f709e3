// The log, and the one place where missing or damaged content is reported. Every message is one line: its line breaks,
// other control characters, marks that turn a line's direction, and bytes that are not UTF-8 are written as escapes
// (\n, \x1b, \u202e, \xff), and its backslashes doubled, so that no text that a message quotes, a server's reply or a
// file's words, writes lines of its own, hides what the line says or reads as an escape of what it does not hold.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

/// As much of a text from outside the game (a server's reply, a file's words) as a message quotes: its first 120
/// characters, and "..." after them when there are more. For the log only, never for the screen: a reply can be a web
/// page or bytes.
std::string excerpt(std::string_view outside);

/// Says that the pack lacks, or holds a damaged, `kind` ("picture", "sound", "text"...) called `name`: damaged when the
/// pack has a file of that name, which is then there but cannot be used. Each is logged once; the game goes on.
void reportMissing(std::string_view kind, std::string_view name);

/// While one lives, the reports of its own thread are held back in it instead of made: work done on another thread
/// hands them to the main thread, which makes them when it uses that work, as if it had done the work itself.
class HeldReports {
public:
    HeldReports();
    ~HeldReports();
    HeldReports(const HeldReports&) = delete;
    HeldReports& operator=(const HeldReports&) = delete;

    /// A kind and a name, as they were given.
    using Report = std::pair<std::string, std::string>;
    std::vector<Report> take() { return std::move(held_); }

private:
    friend void reportMissing(std::string_view kind, std::string_view name);

    std::vector<Report> held_;
    HeldReports* outer_;
};

/// Makes reports that were held back, in their order.
void reportAll(const std::vector<HeldReports::Report>& reports);

/// Hears of every report, as the log words it: "missing kind name" or "damaged kind name". The test driver fails on it.
using MissingHandler = std::function<void(const std::string& what)>;
void setMissingHandler(MissingHandler handler);

}  // namespace engine
