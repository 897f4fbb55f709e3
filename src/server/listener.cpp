#include "server/listener.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

#include "server/connections.h"
#include "server/request_arrival.h"

namespace server {
namespace {

using Clock = Connection::Clock;

constexpr const char* kLoopback = "127.0.0.1";
/// The handler serves one request at a time, so more would only wait for it; these write replies meanwhile.
constexpr std::size_t kWorkers = 8;
constexpr auto kIdle = std::chrono::seconds(5);
constexpr std::size_t kMostOpen = 512;
/// A request arrives whole within this, from its first byte; on loopback even the largest takes milliseconds.
constexpr auto kRequestTime = std::chrono::seconds(2);
/// What the waiting connections may have gathered together: a few of the largest requests.
constexpr std::size_t kMostGatheredRequests = 8;
/// A reply may wait this long for the client to take more of it.
constexpr auto kStallTime = std::chrono::seconds(2);
/// What the replies that wait for their clients may hold together, taken or not: many of the longest.
constexpr std::size_t kMostHeld = 64 * 1024 * 1024;
/// The workers that one sender's requests may hold at once. The scripts run one at a time, so a second one lets his
/// next request wait for its turn while his last is answered; the rest are left to the others.
constexpr std::size_t kMostOfOneSender = 2;

/// Set by the library's error hook, on the worker's own thread, while a refusal is written.
thread_local bool refused = false;
/// The request's on the worker's own thread, for the handler.
thread_local Clock::time_point cameWhole;

std::string withoutLeadingSlash(const std::string& path) {
    return path.starts_with('/') ? path.substr(1) : path;
}

void send(const Listener::Response& answer, httplib::Response& response) {
    response.status = answer.status;
    response.set_content(answer.body, answer.contentType);
}

/// The library would read the body of any other method itself, and unpack a compressed one without limit.
httplib::Server::HandlerResponse refuseOtherMethods(const httplib::Request& request, httplib::Response& response) {
    constexpr int kMethodNotAllowed = 405;
    if (request.method == "GET" || request.method == "POST") return httplib::Server::HandlerResponse::Unhandled;
    response.status = kMethodNotAllowed;
    return httplib::Server::HandlerResponse::Handled;
}

/// After a refusal, what follows on the connection may be the rest of the refused request: it is closed.
httplib::Server::HandlerResponse closeAfterRefusal(const httplib::Request&, httplib::Response& response) {
    refused = true;
    response.set_header("Connection", "close");
    return httplib::Server::HandlerResponse::Unhandled;
}

/// One request's view of a connection: what has come of it, and the reply, which the connection sends on.
class RequestStream final : public httplib::Stream {
public:
    explicit RequestStream(Connection& connection) : connection_(connection) {}

    bool is_readable() const override { return connection_.awaitReadable(); }
    bool is_writable() const override { return true; }
    ssize_t read(char* into, size_t size) override { return connection_.receive(into, size); }
    ssize_t write(const char* bytes, size_t size) override { return connection_.send(bytes, size); }
    void get_remote_ip_and_port(std::string& ip, int& port) const override { addressOf(::getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { addressOf(::getsockname, ip, port); }
    socket_t socket() const override { return connection_.socket(); }

private:
    template <class Query>
    void addressOf(Query query, std::string& ip, int& port) const {
        sockaddr_in address{};
        socklen_t size = sizeof address;
        char text[INET_ADDRSTRLEN] = {};
        if (query(connection_.socket(), reinterpret_cast<sockaddr*>(&address), &size) == 0 &&
            ::inet_ntop(AF_INET, &address.sin_addr, text, sizeof text)) {
            ip = text;
            port = ntohs(address.sin_port);
        }
    }

    Connection& connection_;
};

/// A non-blocking socket that listens on loopback; -1 when the port cannot be had.
int listenOn(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    if (socket < 0) return -1;
    ::fcntl(socket, F_SETFD, FD_CLOEXEC);
    ::fcntl(socket, F_SETFL, ::fcntl(socket, F_GETFL) | O_NONBLOCK);
    // Only this, so that a second server on the same port fails instead of silently taking half of the requests.
    const int on = 1;
    ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    ::inet_pton(AF_INET, kLoopback, &address.sin_addr);
    if (::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(socket, SOMAXCONN) != 0) {
        ::close(socket);
        return -1;
    }
    return socket;
}

int portOf(int socket) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

}  // namespace

/// The library parses and writes; the connections are ours.
class Listener::Http final : public httplib::Server {
public:
    bool serveOne(Connection& connection) {
        RequestStream stream(connection);
        bool closed = false;
        refused = false;
        cameWhole = connection.handedOver();
        const bool answered = process_request(stream, false, closed, nullptr);
        return answered && !closed && !refused;
    }
};

Listener::Listener(int port, std::size_t bodyLimit, Handler handler, SenderOf senderOf)
    : http_(std::make_unique<Http>()) {
    http_->set_keep_alive_timeout(std::chrono::duration_cast<std::chrono::seconds>(kIdle).count());
    http_->set_payload_max_length(bodyLimit);
    http_->set_pre_routing_handler(refuseOtherMethods);
    http_->set_error_handler(httplib::Server::HandlerWithResponse(closeAfterRefusal));
    http_->Get(".*", [handler](const httplib::Request& request, httplib::Response& response) {
        send(handler({.isPost = false, .path = withoutLeadingSlash(request.path), .body = {}, .cameWhole = cameWhole}),
             response);
    });
    // Reading the body here keeps the library from parsing it as a form, which it refuses above 8 KB.
    http_->Post(".*", [handler, bodyLimit](const httplib::Request& request, httplib::Response& response,
                                           const httplib::ContentReader& read) {
        Request post{.isPost = true, .path = withoutLeadingSlash(request.path), .body = {}, .cameWhole = cameWhole};
        const auto append = [&](const char* bytes, std::size_t size) {
            post.body.append(bytes, size);
            return post.body.size() <= bodyLimit;
        };
        if (!request.is_multipart_form_data() && read(append)) {
            send(handler(post), response);
        } else if (response.status == -1) {
            response.status = 400;
        }
    });

    const int listening = listenOn(port);
    if (listening < 0) {
        throw std::runtime_error("cannot listen on " + std::string(kLoopback) + ':' + std::to_string(port));
    }
    port_ = portOf(listening);
    const Connections::Limits limits{.workers = kWorkers,
                                     .idle = kIdle,
                                     .request = kRequestTime,
                                     .mostOpen = kMostOpen,
                                     .mostGathered = kMostGatheredRequests * bodyLimit,
                                     .stall = kStallTime,
                                     .mostHeld = kMostHeld,
                                     .mostOfOneSender = kMostOfOneSender};
    const auto arrived = [bodyLimit](std::string_view bytes) { return requestArrival(bytes, bodyLimit); };
    const auto sender = [senderOf = std::move(senderOf)](std::string_view bytes) {
        return senderOf ? senderOf(requestBody(bytes)) : std::string();
    };
    connections_ = std::make_unique<Connections>(
        listening, limits, arrived, sender, [this](Connection& connection) { return http_->serveOne(connection); });
}

Listener::~Listener() = default;

std::chrono::steady_clock::duration Listener::longestQueued() const {
    return connections_->longestQueued();
}

std::string Listener::url() const {
    return "http://" + std::string(kLoopback) + ':' + std::to_string(port_) + '/';
}

}  // namespace server
