// The size of a database's log file, looked at again and again while the server works on the database.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace bench {

struct LogSizes {
    /// Seconds since the work began, and bytes: the first size seen, and then one a second at the most.
    std::vector<std::pair<double, std::uintmax_t>> each;
    std::uintmax_t largest = 0;
};

/// Looks at the log's size every `every` for as long as `goOn` says so. A log that is not there has no size to see.
inline LogSizes watchLog(const std::filesystem::path& log, std::chrono::steady_clock::time_point began,
                         std::chrono::milliseconds every, const std::function<bool()>& goOn) {
    LogSizes sizes;
    while (goOn()) {
        std::error_code missing;
        const std::uintmax_t bytes = std::filesystem::file_size(log, missing);
        const double at = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        if (!missing) {
            sizes.largest = std::max(sizes.largest, bytes);
            if (sizes.each.empty() || at - sizes.each.back().first >= 1) sizes.each.emplace_back(at, bytes);
        }
        std::this_thread::sleep_for(every);
    }
    return sizes;
}

}  // namespace bench
