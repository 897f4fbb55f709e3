// What a process holds in memory, as the system counts it.
#pragma once

#include <fstream>
#include <string>

namespace bench {

/// A line of a process's status, such as VmRSS (resident now) or VmHWM (the most that it has held), in MB of 2^20
/// bytes; 0 once the process has gone. `process` is its number, or "self".
inline double statusMegabytes(const std::string& field, const std::string& process = "self") {
    std::ifstream status("/proc/" + process + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field + ":")) return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    return 0;
}

/// Starts the count of the most that this process has held (VmHWM) afresh from what it holds now, so that a peak read
/// later is that of what ran since.
inline void forgetThePeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

}  // namespace bench
