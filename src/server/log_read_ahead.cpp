#include "server/log_read_ahead.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <utility>

namespace server {
namespace {

/// The log's file begins with a header of this many bytes; each frame has one of its own before its page.
constexpr std::int64_t kLogHeaderBytes = 32;
constexpr std::int64_t kFrameHeaderBytes = 24;
/// Where the log's header keeps the number of its beginnings, big-endian.
constexpr off_t kBeginningAt = 12;
constexpr std::size_t kReadBytes = std::size_t{1} << 18;

}  // namespace

LogReadAhead::LogReadAhead(std::filesystem::path logFile, int pageBytes, int framesAhead, Clock::duration startReadFor)
    : logFile_(std::move(logFile)),
      frameBytes_(kFrameHeaderBytes + pageBytes),
      bytesAhead_(std::int64_t{framesAhead} * frameBytes_),
      startReadFor_(startReadFor) {}

LogReadAhead::~LogReadAhead() {
    if (file_ >= 0) ::close(file_);
}

std::int64_t LogReadAhead::offsetOf(std::int64_t frame) const {
    return kLogHeaderBytes + frame * frameBytes_;
}

std::uint32_t LogReadAhead::beginning() {
    // Opened once it is there: a new database has no log before its first write. It is never removed while the
    // server's connections are open.
    if (file_ < 0) file_ = ::open(logFile_.c_str(), O_RDONLY | O_CLOEXEC);
    std::array<unsigned char, 4> bytes{};
    if (file_ < 0 || ::pread(file_, bytes.data(), bytes.size(), kBeginningAt) != static_cast<ssize_t>(bytes.size())) {
        return 0;
    }
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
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

void LogReadAhead::follow(int logged, bool mayBeginAnew) {
    if (logged < 0) return;  // Another write-back ran meanwhile.
    const std::uint32_t began = beginning();
    if (file_ < 0) return;
    const Clock::time_point now = Clock::now();
    if (began != beginning_) {
        beginning_ = began;
        // The start read just before it began anew is the part that it is writing now.
        readTo_ = startReadLately(now) ? bytesAhead_ : 0;
    }
    const std::int64_t end = offsetOf(logged);
    readTo_ = std::max(readTo_, end);
    read(readTo_, end + bytesAhead_);
    readTo_ = std::max(readTo_, end + bytesAhead_);
    const std::pair<std::uint32_t, int> at{beginning_, logged};
    if (mayBeginAnew && !startReadLately(now) && at != startReadAt_) {
        read(0, bytesAhead_);
        startRead_ = now;
        startReadAt_ = at;
    }
}

}  // namespace server
