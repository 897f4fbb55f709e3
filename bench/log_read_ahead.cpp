// A log's file written over lap after lap at a steady pace, a frame of a page and its header at a time as a commit
// writes it, with the read-ahead following it as the write-back does. The system lets go of pages that no one has used
// for about a minute, so that a slow log's writes may find the pages they partly write over gone, and read them from
// the disk first. Prints, after the first lap, how many writes found a page of theirs out of memory and how long the
// writes took. The pages that the system lets go of depend on the whole machine: runs to be compared go side by side.
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <fmt/core.h>
#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <thread>
#include <vector>

#include "server/log_file.h"
#include "server/log_read_ahead.h"

namespace {

using Clock = std::chrono::steady_clock;

using server::kLogFrameBytes;
using server::kLogFramesBeforeAnew;
using server::kLogHeaderBytes;
constexpr int kPageBytes = server::kDatabasePageBytes;
/// How often the write-back follows the log.
constexpr auto kFollowInterval = std::chrono::milliseconds(200);
constexpr double kSlowWriteMilliseconds = 1;

struct Settings {
    std::filesystem::path file = std::filesystem::temp_directory_path() / "zarvolun-log-read-ahead";
    int framesASecond = 20;
    double seconds = 600;
    /// The read-ahead's fewest frames; the log's length reads as far ahead as the read-ahead did before it was sized by
    /// the log's growth.
    int fewestAhead = 256;
};

struct Written {
    int writes = 0, laps = 0, outOfMemory = 0, slow = 0;
    double longestMilliseconds = 0;
};

void writeBeginning(int file, std::uint32_t beginning) {
    const server::LogBeginningBytes bytes = server::logBeginningBytes({.number = beginning});
    if (::pwrite(file, bytes.data(), bytes.size(), server::kLogBeginningAt) != static_cast<ssize_t>(bytes.size())) {
        throw std::runtime_error("cannot write the log's header");
    }
}

/// Whether the pages that a write of [from, to) begins and ends in are both in memory.
bool inMemory(const char* mapped, std::int64_t from, std::int64_t to) {
    const std::int64_t first = from / kPageBytes, last = (to - 1) / kPageBytes;
    std::array<unsigned char, 3> pages{};
    if (::mincore(const_cast<char*>(mapped) + first * kPageBytes, (last - first + 1) * kPageBytes, pages.data()) != 0) {
        throw std::runtime_error("cannot tell which pages are in memory");
    }
    return (pages[0] & 1) != 0 && (pages[last - first] & 1) != 0;
}

Written writeLaps(const Settings& settings) {
    const int file = ::open(settings.file.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0) throw std::runtime_error("cannot make " + settings.file.string());
    const std::vector<char> frame(kLogFrameBytes, 'f');
    // The log begins anew at the first commit after a write-back that found it past its length and wrote all of it
    // back: until the next follow, it grows on past that length, as far as the file holds.
    const int framesAFollow =
        static_cast<int>(settings.framesASecond * std::chrono::duration<double>(kFollowInterval).count()) + 1;
    const int framesInTheFile = kLogFramesBeforeAnew + framesAFollow + 64;
    const std::int64_t fileBytes = kLogHeaderBytes + std::int64_t{framesInTheFile} * kLogFrameBytes;
    for (std::int64_t at = kLogHeaderBytes; at < fileBytes; at += kLogFrameBytes) {
        if (::pwrite(file, frame.data(), frame.size(), at) != kLogFrameBytes) throw std::runtime_error("cannot write");
    }
    std::uint32_t beginning = 1;
    writeBeginning(file, beginning);
    ::fdatasync(file);
    void* mapped = ::mmap(nullptr, fileBytes, PROT_READ, MAP_SHARED, file, 0);
    if (mapped == MAP_FAILED) throw std::runtime_error("cannot map the log's file");

    server::LogReadAhead ahead(settings.file, kLogFramesBeforeAnew, std::chrono::seconds(1), std::chrono::seconds(20),
                               settings.fewestAhead);
    Written written;
    const Clock::time_point start = Clock::now();
    const auto interval =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0) / settings.framesASecond);
    Clock::time_point next = start, followed = start;
    int logged = 0;
    bool beginsAnew = false;
    while (Clock::now() - start < std::chrono::duration<double>(settings.seconds)) {
        next += interval;
        std::this_thread::sleep_until(next);
        // The file's end is reached only where the follows fell behind the writes.
        if (beginsAnew || logged == framesInTheFile) {
            beginsAnew = false;
            logged = 0;
            writeBeginning(file, ++beginning);
            ++written.laps;
        }
        const std::int64_t from = kLogHeaderBytes + logged * kLogFrameBytes;
        const bool found = inMemory(static_cast<const char*>(mapped), from, from + kLogFrameBytes);
        const Clock::time_point began = Clock::now();
        if (::pwrite(file, frame.data(), frame.size(), from) != kLogFrameBytes)
            throw std::runtime_error("cannot write");
        const double milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - began).count();
        ++logged;
        ++written.writes;
        // The first lap writes over pages written just before.
        if (written.laps > 0) {
            written.outOfMemory += found ? 0 : 1;
            written.slow += milliseconds > kSlowWriteMilliseconds ? 1 : 0;
            written.longestMilliseconds = std::max(written.longestMilliseconds, milliseconds);
        }
        if (Clock::now() - followed >= kFollowInterval) {
            followed = Clock::now();
            // Past its length, all of it is written back, and the next commit begins it anew.
            beginsAnew = logged >= kLogFramesBeforeAnew;
            ahead.follow(logged, {.number = beginning}, beginsAnew);
        }
    }
    fmt::print(
        "{} frames a second ({:.0f} KB a second), at least {} frames read ahead: {} writes, {} laps; after the first, "
        "{} writes found a page of theirs out of memory, {} took over {:.0f} ms, the longest {:.2f} ms; read ahead "
        "{:.1f} MB\n",
        settings.framesASecond, settings.framesASecond * kLogFrameBytes / 1e3, settings.fewestAhead, written.writes,
        written.laps, written.outOfMemory, written.slow, kSlowWriteMilliseconds, written.longestMilliseconds,
        static_cast<double>(ahead.bytesRead()) / 1e6);
    ::munmap(mapped, fileBytes);
    ::close(file);
    std::filesystem::remove(settings.file);
    return written;
}

}  // namespace

int main(int argc, char** argv) {
    Settings settings;
    CLI::App commandLine{"Writes a log's file over at a steady pace with the read-ahead following it."};
    commandLine.add_option("--file", settings.file, "The log's file, made anew and removed at the end");
    commandLine.add_option("--frames", settings.framesASecond, "Frames written a second")
        ->check(CLI::Range(1, 100'000));
    commandLine.add_option("--seconds", settings.seconds, "How long it writes")->check(CLI::Range(1.0, 86'400.0));
    commandLine.add_option("--fewest", settings.fewestAhead, "The fewest frames read ahead")
        ->check(CLI::Range(1, kLogFramesBeforeAnew));
    CLI11_PARSE(commandLine, argc, argv);
    writeLaps(settings);
    return 0;
}
