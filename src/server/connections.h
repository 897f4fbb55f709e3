#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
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
/// from those bytes alone and writes its reply into the connection, which the watching thread sends on as the client
/// takes it. A worker never waits for the client.
class Connection {
public:
    using Clock = std::chrono::steady_clock;

    explicit Connection(int socket);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// Up to `most` bytes of what has come; -1 once it has all been read, for nothing more is waited for.
    std::ptrdiff_t receive(char* into, std::size_t most);
    bool awaitReadable() const { return !pending().empty(); }
    /// Keeps the bytes to be sent after the reply's earlier ones; all of them are taken.
    std::ptrdiff_t send(const char* bytes, std::size_t size);

    int socket() const { return socket_; }
    /// When its request had come whole, or had taken too long to, and was put in line for a worker.
    Clock::time_point handedOver() const { return handedOver_; }

private:
    friend class Connections;

    /// What sending on without waiting gave.
    enum class Sent { All, Some, Failed };

    std::string_view pending() const { return std::string_view(pending_).substr(pendingStart_); }
    /// Reads what has arrived without waiting, until `room` more bytes are held; false at the end of the stream or
    /// when the socket fails.
    bool gather(std::size_t room);
    /// Sends what the socket takes of the reply now.
    Sent sendOn(Clock::time_point now);
    std::size_t unsent() const { return outgoing_.size() - sent_; }
    /// What its reply holds: all of it, what the client has taken too, until the last byte has gone.
    std::size_t held() const { return outgoing_.size(); }
    /// The socket, which this no longer closes.
    int release();

    int socket_;
    std::string pending_;
    std::size_t pendingStart_ = 0;
    std::string outgoing_;
    std::size_t sent_ = 0;
    /// While it waits: since when it has been quiet, or since its request's first bytes came.
    Clock::time_point waitingSince_;
    /// While its reply is sent: when the client last took some of it.
    Clock::time_point tookSome_;
    Clock::time_point handedOver_;
    /// Who its request says sends it, whose requests take no more than their share of the workers.
    std::string sender_;
    /// Whether it waits for another request once its reply has gone.
    bool staysOpen_ = false;
};

/// The open connections of a listening socket. A connection that waits costs no thread: one poll() watches them all,
/// gathers their requests and sends their replies, and a connection takes a worker only once its request has come
/// whole, or has taken too long to come, and only while the request is served. So no client holds a worker by keeping
/// quiet, talking slowly or reading slowly; the clients that talk are served in turn, and the requests of one sender,
/// however many connections he opens, hold no more than a few workers at once.
class Connections {
public:
    using Clock = Connection::Clock;
    /// Serves one request; answers whether the connection may stay open for another.
    using Serve = std::function<bool(Connection&)>;
    /// How much of a request the bytes that have come hold.
    using Arrived = std::function<Arrival(std::string_view)>;
    /// Who the whole request at the start of the bytes says sends it; those that say nothing share one name.
    using SenderOf = std::function<std::string(std::string_view)>;

    struct Limits {
        std::size_t workers;
        /// A connection that says nothing for this long is closed.
        std::chrono::milliseconds idle;
        /// A request comes whole within this from its first bytes, or is handed over as it is, to be refused.
        std::chrono::milliseconds request;
        /// Beyond this, the connection that has waited longest is closed to make room, so that a flood of sockets
        /// cannot take every file that the process may open.
        std::size_t mostOpen;
        /// The bytes gathered for all the waiting connections together. Beyond this, a connection gathers no more
        /// than a small request holds until others make room, and a large request that waits too long for it is
        /// refused.
        std::size_t mostGathered;
        /// A reply of which the client takes nothing for this long is dropped, with its connection.
        std::chrono::milliseconds stall;
        /// What the replies waiting for their clients hold together, what the clients have taken of them included;
        /// beyond this, the one whose client took some of it longest ago is dropped.
        std::size_t mostHeld;
        /// The workers that the requests of one sender may hold at once.
        std::size_t mostOfOneSender;
    };

    /// Takes the listening socket, which must be non-blocking, and closes it at the end.
    Connections(int listeningSocket, Limits limits, Arrived arrived, SenderOf senderOf, Serve serve);
    /// Stops once the requests being served are: a reply that is still being sent is cut off.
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
    std::size_t roomFor(const Connection& connection) const;
    bool isReady(Connection& connection) const;
    void watchSending(std::span<const pollfd> watched, Clock::time_point now);
    void sendOn(std::unique_ptr<Connection> connection, Clock::time_point now);
    void dropLongestHeld();
    void waitAgain(std::unique_ptr<Connection> connection, Clock::time_point now);
    std::deque<std::unique_ptr<Connection>>::iterator nextServable();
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
    void drop(int socket);
    void startClosing(std::unique_ptr<Connection> connection, Clock::time_point now);
    void wake();

    const int listening_;
    const Limits limits_;
    const Arrived arrived_;
    const SenderOf senderOf_;
    const Serve serve_;
    int wakePipe_[2] = {-1, -1};

    // Only the watching thread touches these.
    std::vector<std::unique_ptr<Connection>> waiting_;  // The longest waiting first.
    std::vector<std::unique_ptr<Connection>> sending_;
    std::vector<Closing> closing_;
    std::size_t open_ = 0;
    std::size_t gathered_ = 0;
    Clock::time_point acceptPausedUntil_;

    mutable std::mutex mutex_;
    std::condition_variable readyChanged_;
    Clock::duration longestQueued_{};
    bool stopping_ = false;
    std::deque<std::unique_ptr<Connection>> ready_;
    /// How many workers each sender's requests hold.
    std::map<std::string, std::size_t, std::less<>> serving_;
    /// Served, with their replies.
    std::vector<std::unique_ptr<Connection>> returned_;

    std::thread watcher_;
    std::vector<std::thread> workers_;
};

}  // namespace server
