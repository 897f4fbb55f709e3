// One HTTP request and how it ended.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace engine {

struct HttpResponse;

struct HttpRequest {
    enum class Method { Post, Get };

    std::string url;
    /// Sent byte for byte.
    std::string body;
    /// Completes the body off the main thread once the file writes asked for before the request have ended, as it
    /// leaves: for a body that holds a file that those writes reach. It must touch nothing that the main thread uses.
    /// It runs once; the request then holds its whole body.
    std::function<void(std::string& body)> completeBody;
    /// Whole header lines.
    std::vector<std::string> headers;
    /// The sender's own name for the request; comes back in the response.
    std::string tag;
    Method method = Method::Post;
    /// A server that has not taken the connection by then is given up.
    std::chrono::milliseconds connectTimeout = std::chrono::seconds(3);
    /// The whole exchange, from the connection to the last byte of the reply.
    std::chrono::milliseconds timeout = std::chrono::seconds(10);
    /// A transfer that receives nothing for this long is given up, however long it may take in all.
    std::chrono::milliseconds silence = std::chrono::seconds(10);
    std::size_t maxReplyBytes = std::size_t{16} << 20;
    /// Leaves, and waits its own time, even while its server is passed over for having hung lately: for a request that
    /// the game must never fail unasked, as the check whether the game may run at all.
    bool alwaysSent = false;
    /// Runs off the main thread once a reply has come whole, before it is handed on: for work on a large reply that
    /// would hold up a frame, such as reading it. It must touch nothing that the main thread uses.
    std::function<void(const HttpResponse&)> onArrival;
};

struct HttpResponse {
    enum class Outcome {
        /// A whole reply with a status of 200 to 299.
        Success,
        /// The server answered, but with another status or a reply that is cut off or too large.
        Failed,
        /// Status -1: no connection, a time-out or an untrusted certificate.
        Unreachable,
        /// The request could not even be made, as with an address that is no HTTP address.
        NoResponse,
    };
    static constexpr int kNoStatus = -1;

    Outcome outcome = Outcome::NoResponse;
    int status = kNoStatus;
    std::string body;
    std::string error;
    std::string tag;
    /// Unreachable because the server took the request's whole time to connect or to answer: it hangs, where one that
    /// refused or closed the connection is up or down at once.
    bool timedOut = false;

    bool succeeded() const { return outcome == Outcome::Success; }
};

}  // namespace engine
