#include "server/log_read_ahead.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

#include "server/log_file.h"

namespace server {
namespace {

constexpr std::size_t kReadBytes = std::size_t{1} << 18;

}  // namespace

LogReadAhead::LogReadAhead(std::filesystem::path logFile, int framesAhead, Clock::duration startReadFor,
                           Clock::duration grownIn, int fewestFramesAhead)
    : logFile_(std::move(logFile)),
      framesAhead_(framesAhead),
      fewestFramesAhead_(std::min(fewestFramesAhead, framesAhead)),
      startReadFor_(startReadFor),
      grownIn_(grownIn) {}

LogReadAhead::~LogReadAhead() {
    if (file_ >= 0) ::close(file_);
}

std::int64_t LogReadAhead::offsetOf(std::int64_t frame) const {
    return kLogHeaderBytes + frame * kLogFrameBytes;
}

void LogReadAhead::read(std::int64_t from, std::int64_t to) {
    if (from >= to) return;
    // Every page that is missing is asked for at once, then waited for; a page in memory is only copied.
    ::posix_fadvise(file_, from, to - from, POSIX_FADV_WILLNEED);
    if (buffer_.empty()) buffer_.resize(kReadBytes);
    while (from < to) {
        const auto length = static_cast<std::size_t>(std::min<std::int64_t>(to - from, buffer_.size()));
        const ssize_t read = ::pread(file_, buffer_.data(), length, from);
        if (read <= 0) return;  // The file's end: beyond it, a write takes new blocks and reads nothing.
        from += read;
        bytesRead_ += read;
    }
}

bool LogReadAhead::startReadLately(Clock::time_point now) const {
    return startRead_ != Clock::time_point{} && now - startRead_ < startReadFor_;
}

std::int64_t LogReadAhead::bytesAheadNow(int logged, bool begunAnew, Clock::time_point now) {
    // Begun anew, it has grown by its frames since; the old log's last frames after the last call go uncounted.
    if (logged_ >= 0) grown_ += begunAnew ? logged : std::max(0, logged - logged_);
    logged_ = logged;
    if (grownAt_.empty() || now - grownAt_.back().first >= std::chrono::seconds(1)) grownAt_.emplace_back(now, grown_);
    // The oldest kept is the last one from before `grownIn_`, so that the growth counted spans all of it.
    while (grownAt_.size() > 1 && now - grownAt_[1].first >= grownIn_) grownAt_.pop_front();
    const std::int64_t frames = grown_ - grownAt_.front().second;
    return std::clamp<std::int64_t>(frames, fewestFramesAhead_, framesAhead_) * kLogFrameBytes;
}

void LogReadAhead::follow(int logged, LogBeginning beginning, bool mayBeginAnew, Clock::time_point now) {
    if (logged < 0) return;  // Another write-back ran meanwhile.
    // Opened once it is there: a new database has no log before its first write. It is never removed while the
    // server's connections are open.
    if (file_ < 0) file_ = ::open(logFile_.c_str(), O_RDONLY | O_CLOEXEC);
    if (file_ < 0) return;
    const bool begunAnew = beginning != beginning_;
    const std::int64_t ahead = bytesAheadNow(logged, begunAnew, now);
    if (begunAnew) {
        beginning_ = beginning;
        // The start read just before it began anew is the part that it is writing now.
        readTo_ = startReadLately(now) ? startReadTo_ : 0;
    }
    const std::int64_t end = offsetOf(logged);
    readTo_ = std::max(readTo_, end);
    read(readTo_, end + ahead);
    readTo_ = std::max(readTo_, end + ahead);
    const std::pair<LogBeginning, int> at{beginning_, logged};
    if (mayBeginAnew && !startReadLately(now) && at != startReadAt_) {
        read(0, ahead);
        startRead_ = now;
        startReadTo_ = ahead;
        startReadAt_ = at;
    }
}

}  // namespace server
