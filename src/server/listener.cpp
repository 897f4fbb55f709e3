#include "server/listener.h"

#include <httplib.h>
#include <poll.h>

#include <chrono>
#include <stdexcept>

namespace server {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr std::size_t kWorkers = 16;
constexpr int kStopCheckMilliseconds = 20;
constexpr int kIdleSeconds = 30;
constexpr int kStallSeconds = 2;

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

}  // namespace

/// The library's own keep-alive wait ignores stop(), which would hold up the game's exit; this one does not.
class Listener::Http final : public httplib::Server {
    bool process_and_close_socket(socket_t socket) override {
        bool open = true;
        while (open && awaitRequest(socket)) open = serveRequest(socket);
        ::close(socket);
        return true;
    }

    bool awaitRequest(socket_t socket) const {
        for (int waited = 0; waited < kIdleSeconds * 1000; waited += kStopCheckMilliseconds) {
            if (svr_sock_ == INVALID_SOCKET) return false;
            pollfd watch{.fd = socket, .events = POLLIN, .revents = 0};
            if (::poll(&watch, 1, kStopCheckMilliseconds) > 0) return true;
        }
        return false;
    }

    bool serveRequest(socket_t socket) {
        bool closed = false;
        const auto serve = [&](httplib::Stream& stream) { return process_request(stream, false, closed, nullptr); };
        return httplib::detail::process_client_socket(socket, kStallSeconds, 0, kStallSeconds, 0, serve) && !closed;
    }
};

Listener::Listener(int port, std::size_t bodyLimit, Handler handler) : http_(std::make_unique<Http>()) {
    http_->new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(kWorkers).release(); };
    http_->set_tcp_nodelay(true);
    http_->set_keep_alive_timeout(kIdleSeconds);
    http_->set_payload_max_length(bodyLimit);
    // The default also shares the port, so a second server would silently take half of the requests.
    http_->set_socket_options([](socket_t socket) {
        const int on = 1;
        ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });

    http_->set_pre_routing_handler(refuseOtherMethods);
    http_->Get(".*", [handler](const httplib::Request& request, httplib::Response& response) {
        send(handler({.isPost = false, .path = withoutLeadingSlash(request.path), .body = {}}), response);
    });
    // Reading the body here keeps the library from parsing it as a form, which it refuses above 8 KB.
    http_->Post(".*", [handler, bodyLimit](const httplib::Request& request, httplib::Response& response,
                                           const httplib::ContentReader& read) {
        Request post{.isPost = true, .path = withoutLeadingSlash(request.path), .body = {}};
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

    port_ = port == 0 ? http_->bind_to_any_port(kLoopback) : (http_->bind_to_port(kLoopback, port) ? port : -1);
    if (port_ < 0) throw std::runtime_error("cannot listen on " + std::string(kLoopback) + ':' + std::to_string(port));

    acceptor_ = std::thread([this] { http_->listen_after_bind(); });
    // A stop() that comes before the accept loop runs would be lost.
    while (!http_->is_running()) std::this_thread::sleep_for(std::chrono::microseconds(100));
}

Listener::~Listener() {
    http_->stop();
    acceptor_.join();
}

std::string Listener::url() const {
    return "http://" + std::string(kLoopback) + ':' + std::to_string(port_) + '/';
}

}  // namespace server
