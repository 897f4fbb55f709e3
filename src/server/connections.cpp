#include "server/connections.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <span>
#include <stdexcept>

namespace server {
namespace {

using Clock = Connection::Clock;

constexpr std::size_t kReadChunk = 16 * 1024;
/// After a refusal the client may still be sending the rest of its request. Reading that to the end before closing
/// lets the refusal reach it, where closing at once would reset the connection under it.
constexpr auto kClosingWait = std::chrono::seconds(1);
constexpr std::size_t kMostDiscardedAtOnce = 256 * 1024;
// The order of the sockets that the watching thread polls.
constexpr std::size_t kWakeSignal = 0;
constexpr std::size_t kListening = 1;
constexpr std::size_t kFirstConnection = 2;

/// What each waiting connection may gather however much the others hold: any head, and all of a request of the game
/// but for the largest.
constexpr std::size_t kGatheredByAny = 64 * 1024;

/// When the process may open no more files and nothing waits that could be closed.
constexpr auto kAcceptPause = std::chrono::milliseconds(50);

/// Milliseconds for poll(): -1 is forever.
int millisecondsUntil(Clock::time_point deadline, Clock::time_point now) {
    if (deadline == Clock::time_point::max()) return -1;
    if (deadline <= now) return 0;
    using namespace std::chrono;
    return static_cast<int>(ceil<milliseconds>(deadline - now).count());
}

void keepFromChildren(int descriptor) {
    ::fcntl(descriptor, F_SETFD, ::fcntl(descriptor, F_GETFD) | FD_CLOEXEC);
}

void makeNonBlocking(int descriptor) {
    ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) | O_NONBLOCK);
}

void makePipe(int (&ends)[2]) {
    if (::pipe(ends) != 0) throw std::runtime_error(std::string("cannot make a pipe: ") + std::strerror(errno));
    for (const int end : ends) {
        keepFromChildren(end);
        makeNonBlocking(end);
    }
}

bool wouldBlock() {
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
}

/// Reads and drops what has arrived; answers whether the client has hung up or the socket has failed.
bool discardInput(int socket) {
    std::array<char, kReadChunk> discarded;
    for (std::size_t read = 0; read < kMostDiscardedAtOnce;) {
        const ssize_t got = ::recv(socket, discarded.data(), discarded.size(), MSG_DONTWAIT);
        if (got <= 0) return got == 0 || !wouldBlock();
        read += static_cast<std::size_t>(got);
    }
    return false;
}

}  // namespace

Connection::Connection(int socket) : socket_(socket) {}

Connection::~Connection() {
    if (socket_ >= 0) ::close(socket_);
}

int Connection::release() {
    return std::exchange(socket_, -1);
}

bool Connection::gather(std::size_t room) {
    pending_.erase(0, pendingStart_);
    pendingStart_ = 0;
    std::array<char, kReadChunk> bytes;
    while (room > 0) {
        const ssize_t got = ::recv(socket_, bytes.data(), std::min(room, bytes.size()), MSG_DONTWAIT);
        if (got <= 0) return got < 0 && wouldBlock();
        pending_.append(bytes.data(), static_cast<std::size_t>(got));
        room -= static_cast<std::size_t>(got);
    }
    return true;
}

/// Never past what was asked, so that the bytes of a next request stay for the watching thread.
std::ptrdiff_t Connection::receive(char* into, std::size_t most) {
    if (pending().empty()) return -1;
    const std::size_t taken = std::min(most, pending().size());
    std::memcpy(into, pending().data(), taken);
    pendingStart_ += taken;
    // A large upload's buffer is not kept for the connection's life.
    if (pending().empty()) pending_ = std::string(), pendingStart_ = 0;
    return static_cast<std::ptrdiff_t>(taken);
}

std::ptrdiff_t Connection::send(const char* bytes, std::size_t size) {
    outgoing_.append(bytes, size);
    return static_cast<std::ptrdiff_t>(size);
}

Connection::Sent Connection::sendOn(Clock::time_point now) {
    while (unsent() > 0) {
        const ssize_t sent = ::send(socket_, outgoing_.data() + sent_, unsent(), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (sent < 0) return wouldBlock() ? Sent::Some : Sent::Failed;
        sent_ += static_cast<std::size_t>(sent);
        tookSome_ = now;
    }
    // A large reply's buffer is not kept for the connection's life.
    outgoing_ = std::string(), sent_ = 0;
    return Sent::All;
}

Connections::Connections(int listeningSocket, Limits limits, Arrived arrived, SenderOf senderOf, Serve serve)
    : listening_(listeningSocket),
      limits_(limits),
      arrived_(std::move(arrived)),
      senderOf_(std::move(senderOf)),
      serve_(std::move(serve)) {
    try {
        makePipe(wakePipe_);
    } catch (...) {
        for (const int end : {listening_, wakePipe_[0], wakePipe_[1]}) {
            if (end >= 0) ::close(end);
        }
        throw;
    }
    watcher_ = std::thread([this] { watch(); });
    for (std::size_t started = 0; started < limits_.workers; ++started) workers_.emplace_back([this] { work(); });
}

Connections::~Connections() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    readyChanged_.notify_all();
    wake();
    watcher_.join();
    for (std::thread& worker : workers_) worker.join();

    // The connections close with their objects.
    for (const Closing& socket : closing_) ::close(socket.socket);
    for (const int end : {listening_, wakePipe_[0], wakePipe_[1]}) ::close(end);
}

void Connections::wake() {
    const char signal = 0;
    // A full pipe already holds a wake-up.
    [[maybe_unused]] const auto written = ::write(wakePipe_[1], &signal, 1);
}

void Connections::work() {
    for (;;) {
        std::unique_ptr<Connection> connection;
        {
            std::unique_lock lock(mutex_);
            readyChanged_.wait(lock, [this] { return stopping_ || nextServable() != ready_.end(); });
            if (stopping_) return;
            const auto next = nextServable();
            connection = std::move(*next);
            ready_.erase(next);
            ++serving_[connection->sender_];
            longestQueued_ = std::max(longestQueued_, Clock::now() - connection->handedOver_);
        }
        const bool staysOpen = serve_(*connection);
        finish(std::move(connection), staysOpen);
    }
}

/// The first in line whose sender holds fewer than his share of the workers.
std::deque<std::unique_ptr<Connection>>::iterator Connections::nextServable() {
    return std::find_if(ready_.begin(), ready_.end(), [this](const auto& connection) {
        const auto serving = serving_.find(connection->sender_);
        return serving == serving_.end() || serving->second < limits_.mostOfOneSender;
    });
}

/// Its sender's next request in line, if any, is taken by this worker as it looks for its next.
void Connections::finish(std::unique_ptr<Connection> connection, bool staysOpen) {
    {
        const std::lock_guard lock(mutex_);
        const auto serving = serving_.find(connection->sender_);
        if (--serving->second == 0) serving_.erase(serving);
        connection->staysOpen_ = staysOpen;
        returned_.push_back(std::move(connection));
    }
    readyChanged_.notify_one();
    wake();
}

Connections::Clock::duration Connections::longestQueued() const {
    const std::lock_guard lock(mutex_);
    return longestQueued_;
}

void Connections::watch() {
    std::vector<pollfd> watched;
    while (awaitEvents(watched)) {
        const Clock::time_point now = Clock::now();
        const auto waiting = std::span(watched).subspan(kFirstConnection, waiting_.size());
        const auto sending = std::span(watched).subspan(kFirstConnection + waiting_.size(), sending_.size());
        const auto closing = std::span(watched).subspan(kFirstConnection + waiting_.size() + sending_.size());
        // In this order, since a connection that stops waiting joins those closing, and one that stops sending those
        // waiting or closing, unwatched as yet.
        watchClosing(closing, now);
        handOver(watchWaiting(waiting, now));
        watchSending(sending, now);
        if (watched[kWakeSignal].revents != 0) takeReturns(now);
        if (watched[kListening].revents != 0) acceptAll(now);
    }
}

/// Fills `watched` with the wake-up pipe, the listening socket, the waiting connections, those sending and the
/// closing ones, in that order, and waits for any of them; false when the server stops. A waiting connection with no
/// room to gather more is watched only for its hanging up.
bool Connections::awaitEvents(std::vector<pollfd>& watched) {
    watched.clear();
    watched.push_back({.fd = wakePipe_[0], .events = POLLIN, .revents = 0});
    const bool accepting = Clock::now() >= acceptPausedUntil_;
    watched.push_back({.fd = accepting ? listening_ : -1, .events = POLLIN, .revents = 0});
    gathered_ = 0;
    for (const auto& connection : waiting_) gathered_ += connection->pending().size();
    for (const auto& connection : waiting_) {
        const short events = roomFor(*connection) > 0 ? POLLIN : 0;
        watched.push_back({.fd = connection->socket(), .events = events, .revents = 0});
    }
    for (const auto& connection : sending_) {
        watched.push_back({.fd = connection->socket(), .events = POLLOUT, .revents = 0});
    }
    for (const Closing& socket : closing_) watched.push_back({.fd = socket.socket, .events = POLLIN, .revents = 0});

    if (::poll(watched.data(), watched.size(), pollTimeout(Clock::now())) < 0 && errno != EINTR) return false;
    const std::lock_guard lock(mutex_);
    return !stopping_;
}

/// The connections whose requests are ready for a worker: whole, or out of time, or enough to refuse.
std::vector<std::unique_ptr<Connection>> Connections::watchWaiting(std::span<const pollfd> watched,
                                                                   Clock::time_point now) {
    std::vector<std::unique_ptr<Connection>> stillWaiting, ready;
    for (std::size_t index = 0; index < watched.size(); ++index) {
        auto& connection = waiting_[index];
        // One that was watched only for its hanging up has hung up, or its socket has failed.
        const Intake intake = watched[index].revents == 0  ? Intake::Nothing
                              : watched[index].events == 0 ? Intake::Ended
                                                           : gatherFrom(*connection, now);
        if (intake == Intake::Gone) {
            startClosing(std::move(connection), now);
        } else if (intake != Intake::Nothing && isReady(*connection)) {
            ready.push_back(std::move(connection));
        } else if (intake != Intake::Ended && now < waitEnds(*connection)) {
            stillWaiting.push_back(std::move(connection));
        } else if (connection->pending().empty()) {
            startClosing(std::move(connection), now);
        } else {
            // Out of time, or the client has stopped sending: the worker answers what came.
            connection->sender_.clear();
            ready.push_back(std::move(connection));
        }
    }
    waiting_ = std::move(stillWaiting);
    return ready;
}

/// Takes what has come, within the room that is left.
Connections::Intake Connections::gatherFrom(Connection& connection, Clock::time_point now) {
    // The first bytes of a request start its clock.
    if (connection.pending().empty()) connection.waitingSince_ = now;
    const std::size_t before = connection.pending().size();
    const bool open = connection.gather(roomFor(connection));
    gathered_ += connection.pending().size() - before;
    if (open) return Intake::Some;
    return connection.pending().empty() ? Intake::Gone : Intake::Ended;
}

/// What is left of what all may gather; or, once that is taken, what is left of its own small share.
std::size_t Connections::roomFor(const Connection& connection) const {
    const std::size_t leftForAll = limits_.mostGathered - std::min(gathered_, limits_.mostGathered);
    const std::size_t leftOfOwn = kGatheredByAny - std::min(connection.pending().size(), kGatheredByAny);
    return std::max(leftForAll, leftOfOwn);
}

/// Whether the connection goes to a worker now: once its request has come whole, with the name of its sender, or is
/// enough to refuse. The worker reads nothing more from the socket, so whatever the parser would still wait for then
/// (the body of a post that declares no length, say) is not waited for.
bool Connections::isReady(Connection& connection) const {
    const Arrival arrival = connection.pending().empty() ? Arrival::Partial : arrived_(connection.pending());
    if (arrival == Arrival::Partial) return false;
    connection.sender_ = arrival == Arrival::Whole ? senderOf_(connection.pending()) : std::string();
    return true;
}

Connections::Clock::time_point Connections::waitEnds(const Connection& connection) const {
    return connection.waitingSince_ + (connection.pending().empty() ? limits_.idle : limits_.request);
}

/// Sends on what the clients take of their replies.
void Connections::watchSending(std::span<const pollfd> watched, Clock::time_point now) {
    std::vector<std::unique_ptr<Connection>> sending;
    sending.swap(sending_);
    for (std::size_t index = 0; index < watched.size(); ++index) {
        auto& connection = sending[index];
        if (watched[index].revents == 0 && now < connection->tookSome_ + limits_.stall) {
            sending_.push_back(std::move(connection));
        } else if (watched[index].revents == 0) {
            drop(connection->release());
        } else {
            sendOn(std::move(connection), now);
        }
    }
}

/// Sends what the socket takes of the connection's reply now; the connection then waits for the rest to be taken,
/// for its next request or to be closed.
void Connections::sendOn(std::unique_ptr<Connection> connection, Clock::time_point now) {
    switch (connection->sendOn(now)) {
        case Connection::Sent::Failed: close(connection->release()); return;
        case Connection::Sent::Some: sending_.push_back(std::move(connection)); return;
        case Connection::Sent::All:
            if (!connection->staysOpen_) {
                startClosing(std::move(connection), now);
                return;
            }
            waitAgain(std::move(connection), now);
            return;
    }
}

/// A connection whose reply has gone: a next request that came whole with the last one goes to the back of the line
/// at once.
void Connections::waitAgain(std::unique_ptr<Connection> connection, Clock::time_point now) {
    connection->waitingSince_ = now;
    // A quiet one waits here: handed over, it would hold its worker for nothing.
    if (connection->pending().empty() || !isReady(*connection)) {
        waiting_.push_back(std::move(connection));
        return;
    }
    std::vector<std::unique_ptr<Connection>> ready;
    ready.push_back(std::move(connection));
    handOver(std::move(ready));
}

/// While the replies that wait for their clients hold more than they may, the one whose client took some of it
/// longest ago goes, with its connection.
void Connections::dropLongestHeld() {
    std::size_t held = 0;
    for (const auto& connection : sending_) held += connection->held();
    while (held > limits_.mostHeld) {
        const auto longest = std::min_element(sending_.begin(), sending_.end(), [](const auto& one, const auto& other) {
            return one->tookSome_ < other->tookSome_;
        });
        held -= (*longest)->held();
        drop((*longest)->release());
        sending_.erase(longest);
    }
}

void Connections::watchClosing(std::span<const pollfd> watched, Clock::time_point now) {
    std::vector<Closing> stillClosing;
    for (std::size_t index = 0; index < watched.size(); ++index) {
        const Closing socket = closing_[index];
        const bool done = now >= socket.until || (watched[index].revents != 0 && discardInput(socket.socket));
        if (done) {
            close(socket.socket);
        } else {
            stillClosing.push_back(socket);
        }
    }
    closing_ = std::move(stillClosing);
}

void Connections::handOver(std::vector<std::unique_ptr<Connection>> ready) {
    if (ready.empty()) return;
    const Clock::time_point now = Clock::now();
    {
        const std::lock_guard lock(mutex_);
        for (auto& connection : ready) {
            connection->handedOver_ = now;
            ready_.push_back(std::move(connection));
        }
    }
    // One worker for each request: the rest, woken for nothing, would only queue for the lock.
    for (std::size_t woken = 0; woken < ready.size(); ++woken) readyChanged_.notify_one();
}

int Connections::pollTimeout(Clock::time_point now) const {
    Clock::time_point next = Clock::time_point::max();
    for (const auto& connection : waiting_) next = std::min(next, waitEnds(*connection));
    for (const auto& connection : sending_) next = std::min(next, connection->tookSome_ + limits_.stall);
    for (const Closing& socket : closing_) next = std::min(next, socket.until);
    if (now < acceptPausedUntil_) next = std::min(next, acceptPausedUntil_);
    return millisecondsUntil(next, now);
}

/// The connections that workers have finished with, whose replies go out at once as far as their sockets take them.
void Connections::takeReturns(Clock::time_point now) {
    char drained[64];
    while (::read(wakePipe_[0], drained, sizeof drained) > 0) {
    }
    std::vector<std::unique_ptr<Connection>> returned;
    {
        const std::lock_guard lock(mutex_);
        returned.swap(returned_);
    }
    for (auto& connection : returned) {
        connection->tookSome_ = now;
        sendOn(std::move(connection), now);
    }
    dropLongestHeld();
}

void Connections::acceptAll(Clock::time_point now) {
    for (;;) {
        const int socket = ::accept(listening_, nullptr, nullptr);
        if (socket < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            const bool outOfFiles = errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM;
            if (outOfFiles && closeLongestIdle()) continue;
            if (outOfFiles) acceptPausedUntil_ = now + kAcceptPause;
            return;
        }
        keepFromChildren(socket);
        const int on = 1;
        ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        ++open_;
        if (open_ > limits_.mostOpen && !closeLongestIdle()) {
            close(socket);
            continue;
        }
        auto connection = std::make_unique<Connection>(socket);
        connection->waitingSince_ = now;
        waiting_.push_back(std::move(connection));
    }
}

/// The quiet connection that has waited longest, else the slowest request; false when none waits.
bool Connections::closeLongestIdle() {
    const auto longest = std::min_element(waiting_.begin(), waiting_.end(), [](const auto& one, const auto& other) {
        return std::pair(!one->pending().empty(), one->waitingSince_) <
               std::pair(!other->pending().empty(), other->waitingSince_);
    });
    if (longest == waiting_.end()) return false;
    close((*longest)->release());
    waiting_.erase(longest);
    return true;
}

void Connections::close(int socket) {
    ::close(socket);
    --open_;
}

/// Resets the connection, so that the rest of a reply is not left for the system to send on.
void Connections::drop(int socket) {
    const linger reset{.l_onoff = 1, .l_linger = 0};
    ::setsockopt(socket, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    close(socket);
}

/// Says that nothing more is coming, and waits a moment for the client to hang up.
void Connections::startClosing(std::unique_ptr<Connection> connection, Clock::time_point now) {
    const int socket = connection->release();
    ::shutdown(socket, SHUT_WR);
    closing_.push_back({socket, now + kClosingWait});
}

}  // namespace server
