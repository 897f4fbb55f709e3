#include <signal.h>

#include <CLI/CLI.hpp>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>

#include "server/local_server.h"

namespace {

/// Blocked before any thread starts, so that only sigwait() receives them.
sigset_t blockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

/// The programs are in build/PRESET/bin, the pack in build/assets.
std::filesystem::path defaultPack() {
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path().parent_path() / "assets";
}

/// Refuses an empty name, most often an unset variable: as a database it would vanish when the server stops, and as a
/// pack it would read whatever lies in the current directory.
CLI::Validator named(const std::string& what) {
    const std::string refusal = "expected " + what + ", not an empty name";
    return {[refusal](const std::string& name) { return name.empty() ? refusal : ""; }, ""};
}

}  // namespace

int main(int argc, char** argv) {
    std::string databaseFile;
    std::filesystem::path pack = defaultPack();
    int port = 0;
    std::optional<std::int64_t> heldClock;
    CLI::App commandLine{"The Zarvolun game server, on loopback."};
    commandLine.failure_message([](const CLI::App*, const CLI::Error& error) {
        return std::string("zarvolun-server: ") + error.what() + " (see --help)\n";
    });
    commandLine.add_option("--db", databaseFile, "SQLite file with the accounts; created when missing")
        ->required()
        ->check(named("a file"));
    commandLine.add_option("--assets", pack, "The game's content pack, whose tables price the rewards")
        ->capture_default_str()
        ->check(named("a directory"));
    commandLine.add_option("--port", port, "Port to listen on (default: any free one)")->check(CLI::Range(0, 65535));
    commandLine.add_option("--clock", heldClock,
                           "Holds the server's clock at this Unix time, so that a test's days and weeks never turn");
    CLI11_PARSE(commandLine, argc, argv);

    const sigset_t stopSignals = blockStopSignals();
    try {
        std::function<std::int64_t()> clock;
        if (heldClock) clock = [held = *heldClock] { return held; };
        const server::LocalServer server(
            {.databaseFile = databaseFile, .pack = pack, .port = port, .clock = std::move(clock)});
        std::cout << "Serving " << server.url() << std::endl;
        int received = 0;
        sigwait(&stopSignals, &received);
    } catch (const std::exception& error) {
        std::cerr << "zarvolun-server: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
