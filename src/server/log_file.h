#pragma once

#include <array>
#include <cstdint>

namespace server {

/// How the database's log lays out its file: a header, then frames of a page each with a header of its own before it.
inline constexpr std::int64_t kLogHeaderBytes = 32;
inline constexpr std::int64_t kLogFrameHeaderBytes = 24;
/// Where the log's header keeps the number of its beginnings anew, big-endian: a new log writes its header with the
/// next number at its first commit, so that two logs of the same length are told apart by it.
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

using LogBeginningBytes = std::array<unsigned char, 4>;

inline std::uint32_t logBeginningOf(const LogBeginningBytes& bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

inline LogBeginningBytes logBeginningBytes(std::uint32_t beginning) {
    return {static_cast<unsigned char>(beginning >> 24), static_cast<unsigned char>(beginning >> 16),
            static_cast<unsigned char>(beginning >> 8), static_cast<unsigned char>(beginning)};
}

}  // namespace server
