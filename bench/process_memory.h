// What a process holds in memory, as the system counts it.
#pragma once

#include <fstream>
#include <string>

namespace bench {

/// What a line of a process's status gives after its field's name and colon; empty when it has no such line, or once
/// the process has gone. `process` is its number, or "self".
inline std::string statusLine(const std::string& field, const std::string& process = "self") {
    std::ifstream status("/proc/" + process + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field + ":")) return line.substr(field.size() + 1);
    }
    return {};
}

/// A size in a process's status, such as VmRSS (resident now) or VmHWM (the most that it has held), in MB of 2^20
/// bytes; 0 once the process has gone.
inline double statusMegabytes(const std::string& field, const std::string& process = "self") {
    const std::string kilobytes = statusLine(field, process);
    return kilobytes.empty() ? 0 : std::stod(kilobytes) / 1024;
}

/// Starts the count of the most that this process has held (VmHWM) afresh from what it holds now, so that a peak read
/// later is that of what ran since.
inline void forgetThePeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

}  // namespace bench
