// Sends HTTP requests off the main thread. Replies come back on the main thread, on a later frame, in the order in
// which the requests were sent.
//
// A server that has hung (taken a request's whole time to connect or to answer) is not waited for again at once: the
// requests to it fail at the moment their turn comes, and one of them tries it afresh once `retryAfter` has passed,
// until it answers. So a server that hangs costs one request's time limit, not that of every request in the queue.
// A server that refused or closed a connection is tried again at the next request, and a request marked `alwaysSent`
// is sent whatever its server did before.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

#include "engine/net/http_message.h"

namespace engine {

class HttpClient {
public:
    using ReplyCallback = std::function<void(const HttpResponse&)>;
    /// `expected` is 0 when the server has not said.
    using ProgressCallback = std::function<void(std::int64_t received, std::int64_t expected)>;
    using Responder = std::function<HttpResponse(const HttpRequest&)>;
    using RequestId = std::uint64_t;

    static constexpr std::chrono::milliseconds kRetryAfter = std::chrono::seconds(15);

    static HttpClient& instance();

    explicit HttpClient(std::chrono::milliseconds retryAfter = kRetryAfter);
    ~HttpClient();

    RequestId send(HttpRequest request, ReplyCallback onReply, ProgressCallback onProgress = {});
    /// Gives a request up; its callbacks are not called any more.
    void cancel(RequestId id);
    void cancelAll();

    /// Once a frame: calls the callbacks of the requests that had ended before this call.
    void deliverReplies();
    /// Blocks until every request sent so far has ended, so that the next frame gets all replies whatever the timing.
    void waitUntilIdle();
    bool hasPendingRequests() const { return !pending_.empty(); }

    /// Answers requests in place of the network, inside `send`; replies still wait for a later frame. Null undoes it.
    void setResponder(Responder responder) { responder_ = std::move(responder); }

private:
    struct Exchange;
    class Worker;

    /// The main thread's side of a request: callbacks never travel to the worker.
    struct Pending {
        RequestId id;
        std::shared_ptr<Exchange> exchange;
        ReplyCallback onReply;
        ProgressCallback onProgress;
        std::int64_t reportedBytes = 0;
    };

    void reportProgress();

    std::deque<Pending> pending_;
    std::unique_ptr<Worker> worker_;
    Responder responder_;
    RequestId nextId_ = 1;
    std::chrono::milliseconds retryAfter_;
};

}  // namespace engine
