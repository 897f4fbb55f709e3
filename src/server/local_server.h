#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace server {

/// The game server on loopback. It serves on its own threads from construction until destruction.
class LocalServer {
public:
    struct Options {
        std::filesystem::path databaseFile;
        /// The game's content pack, whose tables say what the check-in board and the thanks tiers pay.
        std::filesystem::path pack;
        /// 0 takes any free port.
        int port = 0;
        /// Unix time in seconds, called from the server's threads. Empty means the system clock.
        std::function<std::int64_t()> clock = {};
        /// Makes names, identifiers and codes reproducible, and therefore guessable: for tests only.
        std::optional<std::uint64_t> seed = {};
        /// The server lives beside one player's save, and must never lock that player out: it sets a damaged database
        /// aside as "<file>.broken", and takes the save's word for an account that it has lost.
        bool isPrivate = false;
        /// Reads the pack's tables and brings its own rivals and guilds up to date on a thread of its own, after the
        /// construction, which then returns once it listens. Requests wait for that; if it fails, each is refused as
        /// an internal error, and the failure is written to standard error.
        bool preparesWhileListening = false;
    };

    /// Throws std::runtime_error when the database cannot be read or the port is taken, and, unless it prepares while
    /// listening, when the pack's tables cannot be read.
    explicit LocalServer(Options options);
    ~LocalServer();

    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    /// The server root, such as "http://127.0.0.1:40123/".
    std::string url() const;

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace server
