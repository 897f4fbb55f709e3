#include "engine/net/http_client.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/files/writes_in_turn.h"
#include "engine/net/http_connection.h"

namespace engine {

/// What the two threads share of a request. The response belongs to the worker until `ended` is set.
struct HttpClient::Exchange {
    HttpRequest request;
    /// The writes asked for before the request, which it waits for: what it tells the server is on disk first.
    std::uint64_t writesBefore = 0;
    HttpResponse response;
    std::atomic<std::int64_t> received = 0;
    std::atomic<std::int64_t> expected = 0;
    std::atomic<bool> cancelled = false;
    std::atomic<bool> ended = false;

    void end(HttpResponse result) {
        response = std::move(result);
        response.tag = request.tag;
        ended = true;
    }
};

namespace {

using Clock = std::chrono::steady_clock;

/// A body is completed once, as the request leaves: one passed on from there, as a stand-in server in a test passes it
/// to another client, goes with the body it has.
void completeBodyOnce(HttpRequest& request) {
    if (auto complete = std::exchange(request.completeBody, nullptr)) complete(request.body);
}

void arrive(const HttpRequest& request, const HttpResponse& response) {
    if (request.onArrival && response.succeeded()) request.onArrival(response);
}

/// "https://host:port" of an address: the requests that reach the same server.
std::string_view serverOf(std::string_view url) {
    const std::size_t hostStart = url.find("://");
    if (hostStart == std::string_view::npos) return url;
    return url.substr(0, url.find_first_of("/?#", hostStart + 3));
}

}  // namespace

/// One thread and one connection, so that the server also sees the requests in the order sent.
class HttpClient::Worker {
public:
    explicit Worker(std::chrono::milliseconds retryAfter) : retryAfter_(retryAfter) {}

    ~Worker() {
        {
            const std::scoped_lock lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }

    void add(std::shared_ptr<Exchange> exchange) {
        const std::scoped_lock lock(mutex_);
        queue_.push_back(std::move(exchange));
        changed_.notify_all();
    }

    void waitUntilIdle() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return queue_.empty(); });
    }

private:
    void run() {
        std::unique_lock lock(mutex_);
        while (true) {
            changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) {
                return;
            }
            const auto exchange = queue_.front();
            lock.unlock();
            perform(*exchange);
            lock.lock();
            queue_.pop_front();
            changed_.notify_all();
        }
    }

    void perform(Exchange& exchange) {
        if (exchange.cancelled) {
            return;
        }
        const std::string server(serverOf(exchange.request.url));
        const auto hung = hungSince_.find(server);
        if (!exchange.request.alwaysSent && hung != hungSince_.end() && Clock::now() - hung->second < retryAfter_) {
            exchange.end({.outcome = HttpResponse::Outcome::Unreachable, .error = "The server did not answer lately"});
            return;
        }
        files::awaitWrites(exchange.writesBefore);
        completeBodyOnce(exchange.request);
        HttpResponse response =
            connection_.perform(exchange.request, [&](std::int64_t received, std::int64_t expected) {
                exchange.expected = expected;
                exchange.received = received;
                return !exchange.cancelled;
            });
        // A request given up, or one that could not even be made, tells nothing of the server.
        if (!exchange.cancelled && response.outcome != HttpResponse::Outcome::NoResponse) {
            if (response.timedOut) {
                hungSince_.insert_or_assign(server, Clock::now());
            } else {
                hungSince_.erase(server);
            }
        }
        arrive(exchange.request, response);
        exchange.end(std::move(response));
    }

    /// Only this thread reads or writes it.
    std::map<std::string, Clock::time_point, std::less<>> hungSince_;
    const std::chrono::milliseconds retryAfter_;
    HttpConnection connection_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::shared_ptr<Exchange>> queue_;
    bool stopping_ = false;
    std::thread thread_{[this] { run(); }};
};

HttpClient& HttpClient::instance() {
    static HttpClient client;
    return client;
}

HttpClient::HttpClient(std::chrono::milliseconds retryAfter) : retryAfter_(retryAfter) {}

HttpClient::~HttpClient() {
    cancelAll();
    worker_.reset();
}

HttpClient::RequestId HttpClient::send(HttpRequest request, ReplyCallback onReply, ProgressCallback onProgress) {
    const auto exchange = std::make_shared<Exchange>();
    exchange->request = std::move(request);
    exchange->writesBefore = files::writesAsked();
    const RequestId id = nextId_++;
    pending_.push_back({id, exchange, std::move(onReply), std::move(onProgress)});
    if (responder_) {
        files::awaitWrites(exchange->writesBefore);
        completeBodyOnce(exchange->request);
        HttpResponse response = responder_(exchange->request);
        arrive(exchange->request, response);
        exchange->end(std::move(response));
        return id;
    }
    if (!worker_) {
        worker_ = std::make_unique<Worker>(retryAfter_);
    }
    worker_->add(exchange);
    return id;
}

void HttpClient::cancel(RequestId id) {
    const auto found = std::find_if(pending_.begin(), pending_.end(), [id](const auto& one) { return one.id == id; });
    if (found != pending_.end()) {
        found->exchange->cancelled = true;
        pending_.erase(found);
    }
}

void HttpClient::cancelAll() {
    while (!pending_.empty()) {
        cancel(pending_.front().id);
    }
}

void HttpClient::deliverReplies() {
    // What a callback sends waits for the next frame, however quickly it is answered.
    const RequestId firstNew = nextId_;
    while (!pending_.empty() && pending_.front().id < firstNew) {
        const RequestId id = pending_.front().id;
        const bool ended = pending_.front().exchange->ended;
        reportProgress();
        if (!ended) {
            return;
        }
        if (pending_.empty() || pending_.front().id != id) {
            continue;  // cancelled by its progress callback
        }
        const Pending done = std::move(pending_.front());
        pending_.pop_front();
        if (done.onReply) {
            done.onReply(done.exchange->response);
        }
    }
}

void HttpClient::reportProgress() {
    Pending& running = pending_.front();
    const std::int64_t received = running.exchange->received;
    if (running.onProgress && received > running.reportedBytes) {
        running.reportedBytes = received;
        const ProgressCallback callback = running.onProgress;
        callback(received, running.exchange->expected);
    }
}

void HttpClient::waitUntilIdle() {
    if (worker_) {
        worker_->waitUntilIdle();
    }
}

}  // namespace engine
