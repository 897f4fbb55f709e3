#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

struct pollfd;

namespace server {

/// One client's socket, as a worker sees it while it serves a request. Reads are buffered, so that bytes that arrive
/// ahead of their request wait here for it.
class Connection {
public:
    using Clock = std::chrono::steady_clock;

    explicit Connection(int socket, int stopSignal);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// Up to `most` bytes: 0 at the end of the stream, -1 when the deadline passes, the server stops or the socket
    /// fails.
    std::ptrdiff_t receive(char* into, std::size_t most, Clock::time_point deadline);
    /// Some of the bytes, or -1 as for receive().
    std::ptrdiff_t send(const char* bytes, std::size_t size, Clock::time_point deadline);
    bool awaitReadable(Clock::time_point deadline);
    bool awaitWritable(Clock::time_point deadline);

    /// Whether bytes of a next request have arrived already.
    bool hasPending() const { return pendingStart_ < pending_.size(); }
    int socket() const { return socket_; }

private:
    friend class Connections;

    bool await(short events, Clock::time_point deadline) const;
    /// The socket, which this no longer closes.
    int release();

    int socket_;
    int stopSignal_;
    std::string pending_;
    std::size_t pendingStart_ = 0;
    Clock::time_point idleSince_;
};

/// The open connections of a listening socket. A connection that waits costs no thread: one poll() watches them all,
/// and a connection takes a worker only once its next request has begun to arrive, and only for that request. So no
/// client holds a worker by keeping quiet, and the clients that talk are served in turn.
class Connections {
public:
    using Clock = Connection::Clock;
    /// Serves one request; answers whether the connection may stay open for another.
    using Serve = std::function<bool(Connection&)>;

    struct Limits {
        std::size_t workers;
        /// A connection that says nothing for this long is closed.
        std::chrono::milliseconds idle;
        /// Beyond this, the connection that has waited longest is closed to make room, so that a flood of sockets
        /// cannot take every file that the process may open.
        std::size_t mostOpen;
    };

    /// Takes the listening socket, which must be non-blocking, and closes it at the end.
    Connections(int listeningSocket, Limits limits, Serve serve);
    /// Stops at once: a request in the middle of its reply is cut off.
    ~Connections();
    Connections(const Connections&) = delete;
    Connections& operator=(const Connections&) = delete;

private:
    struct Closing {
        int socket;
        Clock::time_point until;
    };

    void watch();
    bool awaitEvents(std::vector<pollfd>& watched);
    std::vector<std::unique_ptr<Connection>> watchIdle(std::span<const pollfd> watched, Clock::time_point now);
    void watchClosing(std::span<const pollfd> watched, Clock::time_point now);
    void handOver(std::vector<std::unique_ptr<Connection>> speaking);
    void work();
    void finish(std::unique_ptr<Connection> connection, bool staysOpen);
    int pollTimeout(Clock::time_point now) const;
    void takeReturns(Clock::time_point now);
    void acceptAll(Clock::time_point now);
    void closeLongestIdle();
    void close(int socket);
    void startClosing(std::unique_ptr<Connection> connection, Clock::time_point now);
    void wake();

    const int listening_;
    const Limits limits_;
    const Serve serve_;
    int wakePipe_[2] = {-1, -1};
    /// Written once, at the end, and never read: every wait of every worker sees it.
    int stopPipe_[2] = {-1, -1};

    // Only the watching thread touches these.
    std::vector<std::unique_ptr<Connection>> idle_;  // The longest idle first.
    std::vector<Closing> closing_;
    std::size_t open_ = 0;
    Clock::time_point acceptPausedUntil_;

    std::mutex mutex_;
    std::condition_variable readyChanged_;
    bool stopping_ = false;
    std::deque<std::unique_ptr<Connection>> ready_;
    std::vector<std::unique_ptr<Connection>> returned_;
    std::vector<std::unique_ptr<Connection>> finished_;

    std::thread watcher_;
    std::vector<std::thread> workers_;
};

}  // namespace server
