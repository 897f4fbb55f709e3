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
/// Once the server's log is this long (16 MB), busy or not, the write-back holds the requests, for a slice at most,
/// to write back what they added during its last pass beside them and begin the log anew: the write-back and the
/// commit after it wait for the disk then, some milliseconds. A shorter log begins anew wherever a pass beside the
/// requests writes all of it back between two commits.
inline constexpr int kLogFramesBeforeAnew = 4096;
/// Past this length (48 MB), the commit that finds the log grown writes it back itself, holding up the requests behind
/// it for the disk, and the next commit begins it anew unless a reader still reads from it, where the write-back beside
/// them falls behind whenever they add more during its pass than it can write back within its slice. A commit that
/// finds the write-back writing the log back beside it leaves the log to it, and the commits after it add to the log
/// until one finds it done: under saves of 3 MB one after another, up to seven in a row did, and the log reached some
/// 17,700 frames. So the log stays within about twice this length under any flow of commits, however much each writes.
/// Below it no commit waits for the disk: the readers that keep the log from beginning anew for a while let it grow to
/// some 40 MB under a busy minute's load.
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
