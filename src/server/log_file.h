#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace server {

/// How the database's log lays out its file: a header, then frames of a page each with a header of its own before it.
inline constexpr std::int64_t kLogHeaderBytes = 32;
inline constexpr std::int64_t kLogFrameHeaderBytes = 24;
/// Where the log's header tells which log it is: the number of its beginnings anew, big-endian, and after it the two
/// words that each new log draws afresh as it writes its header, at its first commit. The number alone does not tell
/// two logs of the same length apart: a log whose file was cut begins again at none, whoever cut it.
inline constexpr std::int64_t kLogBeginningAt = 12;
/// The pages of the server's database: the size that a database is made with, never set otherwise.
inline constexpr int kDatabasePageBytes = 4096;
/// A frame of the server's log: its header and a page of the database.
inline constexpr std::int64_t kLogFrameBytes = kLogFrameHeaderBytes + kDatabasePageBytes;
/// The server's log begins anew only once it is this long (16 MB), busy or not. Each time, the write-back between two
/// requests and the commit after it wait for the disk, some milliseconds: the requests are held no longer than a slice
/// for it. Waiting for 128 MB while busy, the log's file still reached 200 to 500 MB in a busy minute, whenever readers
/// kept it from starting anew for some seconds.
inline constexpr int kLogFramesBeforeAnew = 4096;
/// Past this length (48 MB), the commit that finds the log grown writes it back itself, holding up the requests behind
/// it for the disk, and the next commit begins it anew. The write-back between two requests ends within its slice only
/// where the requests added little during its last pass beside them: commits that wrote more than it could write back
/// within the slice, saves of some megabytes one after another or steps that each took away answers of 200 players,
/// kept the log from ever beginning anew, and its file reached gigabytes within a minute. Below it, readers that keep
/// the log from beginning anew let it grow under a busy minute's load: past 32 MB, commits waited for the disk then,
/// and held other requests up to 99 ms.
inline constexpr int kLogFramesAtMost = 3 * kLogFramesBeforeAnew;

/// Which log the file holds, from its header; all none while it has no header, as a log just cut.
struct LogBeginning {
    std::uint32_t number = 0;
    std::uint64_t drawn = 0;
    bool operator==(const LogBeginning&) const = default;
};

using LogBeginningBytes = std::array<unsigned char, 12>;

inline LogBeginning logBeginningOf(const LogBeginningBytes& bytes) {
    LogBeginning beginning;
    for (std::size_t at = 0; at < 4; ++at) beginning.number = beginning.number << 8 | bytes[at];
    for (std::size_t at = 4; at < bytes.size(); ++at) beginning.drawn = beginning.drawn << 8 | bytes[at];
    return beginning;
}

inline LogBeginningBytes logBeginningBytes(const LogBeginning& beginning) {
    LogBeginningBytes bytes{};
    for (std::size_t at = 0; at < 4; ++at) bytes[at] = static_cast<unsigned char>(beginning.number >> (24 - 8 * at));
    for (std::size_t at = 4; at < bytes.size(); ++at) {
        bytes[at] = static_cast<unsigned char>(beginning.drawn >> (8 * (bytes.size() - 1 - at)));
    }
    return bytes;
}

}  // namespace server
