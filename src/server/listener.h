#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace server {

class Connections;

/// Accepts HTTP on loopback and hands each request to one function, on threads of its own. A connection holds a thread
/// only once its request has come whole, and while it is answered: not while it is quiet, its request trickles in or
/// its client is slow to take the reply. One that is quiet for 5 s is closed, as is one whose request is refused, and
/// one whose client takes nothing of its reply for 2 s.
class Listener {
public:
    struct Request {
        bool isPost = false;
        /// Percent-decoded, without the leading slash and the query.
        std::string path;
        std::string body;
        /// When it had come whole, to be put in line for a thread.
        std::chrono::steady_clock::time_point cameWhole = {};
    };
    struct Response {
        int status = 200;
        std::string body;
        std::string contentType = "text/plain; charset=utf-8";
    };
    using Handler = std::function<Response(const Request&)>;
    /// Who a request's body says sends it, so that the requests of one sender, on however many connections, hold no
    /// more than a few of the threads at once. Those that say nothing, a body sent in chunks among them, share one.
    using SenderOf = std::function<std::string(std::string_view body)>;

    /// Port 0 takes any free port. Throws std::runtime_error when the port cannot be had.
    Listener(int port, std::size_t bodyLimit, Handler handler, SenderOf senderOf = {});
    ~Listener();

    std::string url() const;

    /// The longest that a request has waited for a thread from its coming whole, since the start.
    std::chrono::steady_clock::duration longestQueued() const;

private:
    class Http;
    std::unique_ptr<Http> http_;
    int port_ = 0;
    std::unique_ptr<Connections> connections_;  // Last, so that its threads end before the parser that they use.
};

}  // namespace server
