#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <utility>
#include <vector>

#include "server/log_file.h"

namespace server {

/// Keeps in memory the pages of the log's file that its next writes will reach, read on the write-back's thread,
/// beside the requests. Each of the log's frames is a page and a short header, so that a commit's writes begin and end
/// inside pages of the file; where the system had let such a page go, as it does with pages that no one has used for
/// a while, the commit's write read it from the disk first, under the requests' lock, behind the write-back's syncs:
/// up to 17 ms in a minute's load here, up to 285 ms on a busier disk. The log's file is written over from its start
/// each time the log begins anew, and further only where readers kept it from beginning anew, so the pages that its
/// writes reach are the ones written longest ago.
class LogReadAhead {
public:
    using Clock = std::chrono::steady_clock;

    /// What the log grew in `grownIn` is kept read ahead of its end, no fewer than `fewestFramesAhead` of its frames
    /// and no more than `framesAhead`, of a database's page each: the system lets go of pages that no one has used for
    /// about a minute, so that what is read further ahead than the log grows in that time is let go again before the
    /// commits reach it, and read by them all the same. The start is read again after `startReadFor`, if the log has
    /// grown meanwhile: a quiet server's log would be read again for nothing.
    LogReadAhead(std::filesystem::path logFile, int framesAhead, Clock::duration startReadFor = std::chrono::seconds(1),
                 Clock::duration grownIn = std::chrono::seconds(20), int fewestFramesAhead = 256);
    ~LogReadAhead();
    LogReadAhead(const LogReadAhead&) = delete;
    LogReadAhead& operator=(const LogReadAhead&) = delete;

    /// Called after a write-back that found `logged` frames in the log that its header told as `beginning`: reads what
    /// lies ahead of its end, and, when the next write may begin the log anew (`mayBeginAnew`: all of it is written
    /// back), its start.
    void follow(int logged, LogBeginning beginning, bool mayBeginAnew, Clock::time_point now = Clock::now());

    /// What it has read from the file since it was made, in bytes; the reads stop at the file's end.
    std::int64_t bytesRead() const { return bytesRead_; }

private:
    std::int64_t offsetOf(std::int64_t frame) const;
    void read(std::int64_t from, std::int64_t to);
    bool startReadLately(Clock::time_point now) const;
    /// Counts what the log has grown since the last call, and gives how far ahead of its end to read, in bytes.
    std::int64_t bytesAheadNow(int logged, bool begunAnew, Clock::time_point now);

    std::filesystem::path logFile_;
    int file_ = -1;
    int framesAhead_, fewestFramesAhead_;
    /// The log at the last call.
    LogBeginning beginning_;
    /// How far the file is read since the log last began anew.
    std::int64_t readTo_ = 0;
    const Clock::duration startReadFor_, grownIn_;
    /// When the start was read last, how far, and the log's beginning and length then.
    Clock::time_point startRead_;
    std::int64_t startReadTo_ = 0;
    std::pair<LogBeginning, int> startReadAt_{LogBeginning{}, -1};
    /// The frames that the log has grown by since the first call, and what that came to at most a second apart over
    /// the last `grownIn_`, oldest first.
    int logged_ = -1;
    std::int64_t grown_ = 0;
    std::deque<std::pair<Clock::time_point, std::int64_t>> grownAt_;
    std::int64_t bytesRead_ = 0;
    /// What the reads go through, made at the first: a buffer kept by each thread instead was made and cleared for
    /// every thread of the process that runs the server, the game's included, some 15 MB in all.
    std::vector<char> buffer_;
};

}  // namespace server
