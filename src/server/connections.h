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
#include <string_view>
#include <thread>
#include <vector>

#include "server/request_arrival.h"

struct pollfd;

namespace server {

/// One client's socket. While it waits, the watching thread gathers what arrives; a worker then serves the request
/// from those bytes, and reads from the socket itself only when the request is not whole, until a deadline.
class Connection {
public:
    using Clock = std::chrono::steady_clock;

    explicit Connection(int socket, int stopSignal);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// Up to `most` bytes: 0 at the end of the stream, -1 when the request's deadline passes, the server stops or the
    /// socket fails.
    std::ptrdiff_t receive(char* into, std::size_t most);
    bool awaitReadable();
    /// Some of the bytes, or -1 as for receive().
    std::ptrdiff_t send(const char* bytes, std::size_t size, Clock::time_point deadline);
    bool awaitWritable(Clock::time_point deadline);

    int socket() const { return socket_; }
    /// When its request had come whole, or had taken too long to, and was put in line for a worker.
    Clock::time_point handedOver() const { return handedOver_; }

private:
    friend class Connections;

    bool await(short events, Clock::time_point deadline) const;
    std::string_view pending() const { return std::string_view(pending_).substr(pendingStart_); }
    /// Reads what has arrived without waiting, until `room` more bytes are held; false at the end of the stream or
    /// when the socket fails.
    bool gather(std::size_t room);
    /// The socket, which this no longer closes.
    int release();

    int socket_;
    int stopSignal_;
    std::string pending_;
    std::size_t pendingStart_ = 0;
    /// While it waits: since when it has been quiet, or since its request's first bytes came.
    Clock::time_point waitingSince_;
    /// While a worker has it: when the rest of the request must have come.
    Clock::time_point requestDeadline_;
    Clock::time_point handedOver_;
};

/// The open connections of a listening socket. A connection that waits costs no thread: one poll() watches them all
/// and gathers their requests, and a connection takes a worker only once its request has come whole, or has taken too
/// long to come, and only for that request. So no client holds a worker by keeping quiet or talking slowly, and the
/// clients that talk are served in turn.
class Connections {
public:
    using Clock = Connection::Clock;
    /// Serves one request; answers whether the connection may stay open for another.
    using Serve = std::function<bool(Connection&)>;
    /// How much of a request the bytes that have come hold.
    using Arrived = std::function<Arrival(std::string_view)>;

    struct Limits {
        std::size_t workers;
        /// A connection that says nothing for this long is closed.
        std::chrono::milliseconds idle;
        /// A request comes whole within this from its first bytes, or is handed over as it is, to be refused.
        std::chrono::milliseconds request;
        /// Beyond this, the connection that has waited longest is closed to make room, so that a flood of sockets
        /// cannot take every file that the process may open.
        std::size_t mostOpen;
        /// The bytes gathered for all the waiting connections together; beyond this, a request goes to a worker as
        /// it is, and the worker reads the rest.
        std::size_t mostGathered;
    };

    /// Takes the listening socket, which must be non-blocking, and closes it at the end.
    Connections(int listeningSocket, Limits limits, Arrived arrived, Serve serve);
    /// Stops at once: a request in the middle of its reply is cut off.
    ~Connections();
    Connections(const Connections&) = delete;
    Connections& operator=(const Connections&) = delete;

    /// The longest that a request has waited in line for a worker, from its coming whole.
    Clock::duration longestQueued() const;

private:
    struct Closing {
        int socket;
        Clock::time_point until;
    };
    /// What a waiting connection's socket gave.
    enum class Intake { Nothing, Some, Ended, Gone };

    void watch();
    bool awaitEvents(std::vector<pollfd>& watched);
    std::vector<std::unique_ptr<Connection>> watchWaiting(std::span<const pollfd> watched, Clock::time_point now);
    Intake gatherFrom(Connection& connection, Clock::time_point now);
    bool isReady(Connection& connection) const;
    void watchClosing(std::span<const pollfd> watched, Clock::time_point now);
    void handOver(std::vector<std::unique_ptr<Connection>> ready);
    void work();
    void finish(std::unique_ptr<Connection> connection, bool staysOpen);
    int pollTimeout(Clock::time_point now) const;
    Clock::time_point waitEnds(const Connection& connection) const;
    void takeReturns(Clock::time_point now);
    void acceptAll(Clock::time_point now);
    bool closeLongestIdle();
    void close(int socket);
    void startClosing(std::unique_ptr<Connection> connection, Clock::time_point now);
    void wake();

    const int listening_;
    const Limits limits_;
    const Arrived arrived_;
    const Serve serve_;
    int wakePipe_[2] = {-1, -1};
    /// Written once, at the end, and never read: every wait of every worker sees it.
    int stopPipe_[2] = {-1, -1};

    // Only the watching thread touches these.
    std::vector<std::unique_ptr<Connection>> waiting_;  // The longest waiting first.
    std::vector<Closing> closing_;
    std::size_t open_ = 0;
    std::size_t gathered_ = 0;
    Clock::time_point acceptPausedUntil_;

    mutable std::mutex mutex_;
    std::condition_variable readyChanged_;
    Clock::duration longestQueued_{};
    bool stopping_ = false;
    std::deque<std::unique_ptr<Connection>> ready_;
    std::vector<std::unique_ptr<Connection>> returned_;
    std::vector<std::unique_ptr<Connection>> finished_;

    std::thread watcher_;
    std::vector<std::thread> workers_;
};

}  // namespace server
