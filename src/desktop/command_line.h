// The options that the game and its test driver have in common.
#pragma once

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <string>

#include "desktop/host.h"

namespace desktop {

inline engine::Size parseSize(const std::string& text) {
    constexpr int kSmallest = 160;
    constexpr int kLargest = 8192;
    int width = 0;
    int height = 0;
    char surplus = 0;
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &surplus) != 2 || std::min(width, height) < kSmallest ||
        std::max(width, height) > kLargest) {
        throw CLI::ValidationError("--size", "expected WxH, such as 540x960, each from 160 to 8192");
    }
    return {width, height};
}

/// Why a server's address will not do; nothing when it will.
inline std::string serverAddressFault(const std::string& url) {
    const std::size_t scheme = url.starts_with("http://") ? 7 : url.starts_with("https://") ? 8 : 0;
    if (scheme == 0) return "expected an http or https address";
    // A host of IPv6 is bracketed, for the colons in it.
    const std::size_t bracketEnd = url[scheme] == '[' ? url.find(']', scheme) : scheme;
    if (bracketEnd == std::string::npos) return "expected a ] after the host";
    const std::size_t hostEnd = std::min(url.find_first_of(":/?#", bracketEnd), url.size());
    if (hostEnd == scheme) return "expected a host after " + url.substr(0, scheme);
    if (hostEnd == url.size() || url[hostEnd] != ':') return "";
    const std::size_t portEnd = std::min(url.find_first_of("/?#", hostEnd), url.size());
    const std::string port = url.substr(hostEnd + 1, portEnd - hostEnd - 1);
    constexpr std::size_t kLongestPort = 5;
    constexpr int kLastPort = 65535;
    const bool isPort = !port.empty() && port.size() <= kLongestPort &&
                        port.find_first_not_of("0123456789") == std::string::npos && std::stoi(port) >= 1 &&
                        std::stoi(port) <= kLastPort;
    return isPort ? "" : "expected a port from 1 to 65535 after the host";
}

inline void addHostOptions(CLI::App& commandLine, HostOptions& options) {
    commandLine.failure_message([](const CLI::App* program, const CLI::Error& error) {
        return program->get_name() + ": " + error.what() + " (see --help)\n";
    });
    // An empty value is more often an unset variable in a script than a wish for the default, which would then play
    // on, and overwrite, the user's own save.
    const auto named = [](const std::string& directory) {
        return directory.empty() ? "expected a directory, not an empty name" : "";
    };
    commandLine.add_option("--assets", options.assets, "The content pack")->type_name("DIR")->check(named);
    commandLine.add_option("--save-dir", options.saveDir, "Where the save is kept")->type_name("DIR")->check(named);
    commandLine.add_option("--server", options.serverUrl, "A game server to use in place of the local one")
        ->type_name("URL")
        ->check(serverAddressFault);
    commandLine
        .add_option_function<std::string>(
            "--size", [&options](const std::string& text) { options.size = parseSize(text); }, "The screen in pixels")
        ->type_name("WxH");
    commandLine.add_flag("--verbose", options.verbose, "Write the whole log, not only warnings and errors")
        ->envname("ZARVOLUN_VERBOSE");
}

}  // namespace desktop
