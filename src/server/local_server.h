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
        /// Unix time in seconds, called from the server's threads. Empty means the system clock. Under one that cannot
        /// be told (calendar::canBeTold) every request is refused as the server unavailable.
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

    /// Where the server's time went since it started, for the load tool to print beside what its clients saw.
    struct Timings {
        /// A turn with the lock that the requests take one at a time: a script's, named by its path, or the log's
        /// write-back between two requests.
        struct Turn {
            std::string what;
            double milliseconds = 0;
            /// Of a script's turn, its commit.
            double committing = 0;
            /// Of the turn, what its thread ran; and how often the thread was put aside for another, or waited
            /// itself, for the disk say.
            double running = 0;
            long preempted = 0;
            long blocked = 0;
        };
        Turn longestHeld;
        /// The turn whose commit took longest: one that waited for the disk.
        Turn longestCommitting;
        /// How many commits took longer than this.
        static constexpr double kSlowCommitMilliseconds = 20;
        int slowCommits = 0;
        /// How often the log was written back between two requests, to start anew.
        int writeBacksBetween = 0;
        /// How often the requests, held for the last of the log's write-back, went on at the slice's end before it
        /// ended.
        int writeBacksLetGo = 0;
        /// How often the write-back waited for the disk to hold one of the files, its checkpoints' own waits among
        /// them.
        int filesSynced = 0;
        /// The size of the log's file now, which keeps the largest length that the log reached until it is emptied.
        std::uintmax_t logFileBytes = 0;
        /// The request that waited longest for the lock, with how long it waited, and the longest of the turns that
        /// it waited behind.
        Turn longestWaiting;
        Turn longestAhead;
        /// How many turns it waited behind, among the last kTurnsKept, and their milliseconds together: the rest of
        /// its wait the lock was free, and the thread yet to run.
        static constexpr std::size_t kTurnsKept = 1024;
        struct Ahead {
            int turns = 0;
            double milliseconds = 0;
        } ahead;
        /// The longest that a request waited for a thread to answer it, from its coming whole.
        double longestQueued = 0;
        /// The request that took longest from its coming whole to its answer, among those answered under the lock.
        Turn longestAnswered;
        /// The rows that the requests and the server's own work under the lock have read by walking whole tables.
        std::int64_t rowsWalked = 0;
    };
    Timings timings() const;

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace server
