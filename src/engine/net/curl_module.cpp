#include <curl/curl.h>

#include <algorithm>
#include <memory>

#include "engine/net/http_connection.h"

namespace engine {
namespace {

using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;
using Outcome = HttpResponse::Outcome;

struct Transfer {
    const HttpWatcher& watcher;
    std::size_t maxBytes;
    std::string body;
    /// What is left to send of the request's body.
    std::string_view toSend;
};

// The callbacks have the signatures that the library prescribes.
std::size_t onData(char* data, std::size_t, std::size_t size, void* context) {
    auto& transfer = *static_cast<Transfer*>(context);
    if (size > transfer.maxBytes - transfer.body.size()) {
        return 0;
    }
    transfer.body.append(data, size);
    return size;
}

/// Hands out the body once. Without a way back to its start, a request whose kept connection died after it was sent
/// fails, instead of leaving again on a new connection: the server may have carried it out already.
std::size_t onSend(char* buffer, std::size_t, std::size_t room, void* context) {
    auto& transfer = *static_cast<Transfer*>(context);
    const std::size_t size = std::min(room, transfer.toSend.size());
    std::copy_n(transfer.toSend.data(), size, buffer);
    transfer.toSend.remove_prefix(size);
    return size;
}

int onProgress(void* context, curl_off_t expected, curl_off_t received, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(context)->watcher(received, expected) ? 0 : 1;
}

HeaderList headersOf(const HttpRequest& request) {
    // Without this a large upload would first wait for the server's go-ahead.
    HeaderList list{curl_slist_append(nullptr, "Expect:"), curl_slist_free_all};
    for (const auto& line : request.headers) {
        curl_slist_append(list.get(), line.c_str());
    }
    return list;
}

bool isLoopback(const std::string& url) {
    const std::string_view address = std::string_view(url).substr(url.find('/') + 1);
    return address.starts_with("/127.0.0.1:") || address.starts_with("/localhost:");
}

void configure(CURL* curl, const HttpRequest& request) {
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_TCP_NODELAY, 1L);
    curl_easy_setopt(curl, CURLOPT_TCP_KEEPALIVE, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeout.count()));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    // Less than a byte a second counts as nothing at all.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME,
                     static_cast<long>(std::max<std::int64_t>(1, request.silence.count() / 1000)));
    if (isLoopback(request.url)) {
        // A proxy named in the environment cannot reach this machine's own server.
        curl_easy_setopt(curl, CURLOPT_PROXY, "");
    }
    if (request.method == HttpRequest::Method::Post) {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(curl, CURLOPT_READFUNCTION, onSend);
    }
}

HttpResponse responseOf(CURLcode result, int status, std::string body) {
    if (result == CURLE_URL_MALFORMAT || result == CURLE_UNSUPPORTED_PROTOCOL) {
        return {.outcome = Outcome::NoResponse, .error = curl_easy_strerror(result)};
    }
    // A server that falls silent half-way through its reply has not answered in time either.
    if (status == 0 || result == CURLE_OPERATION_TIMEDOUT) {
        return {.outcome = Outcome::Unreachable,
                .error = curl_easy_strerror(result),
                .timedOut = result == CURLE_OPERATION_TIMEDOUT};
    }
    if (result != CURLE_OK) {
        const char* error = result == CURLE_WRITE_ERROR ? "The reply is too large" : curl_easy_strerror(result);
        return {.outcome = Outcome::Failed, .status = status, .error = error};
    }
    if (status < 200 || status > 299) {
        const std::string error = "HTTP status " + std::to_string(status);
        return {.outcome = Outcome::Failed, .status = status, .body = std::move(body), .error = error};
    }
    return {.outcome = Outcome::Success, .status = status, .body = std::move(body)};
}

class CurlTransfer final : public HttpTransfer {
public:
    bool isReady() const { return handle_ != nullptr; }
    HttpResponse perform(const HttpRequest& request, const HttpWatcher& watcher) override;

private:
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_{curl_easy_init(), curl_easy_cleanup};
};

HttpResponse CurlTransfer::perform(const HttpRequest& request, const HttpWatcher& watcher) {
    CURL* curl = handle_.get();
    Transfer transfer{watcher, request.maxReplyBytes, {}, request.body};
    const HeaderList headers = headersOf(request);

    // A reset forgets the last request's options but keeps its connection.
    curl_easy_reset(curl);
    configure(curl, request);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onData);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_READDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);

    const CURLcode result = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 1L);
    return responseOf(result, static_cast<int>(status), std::move(transfer.body));
}

}  // namespace
}  // namespace engine

extern "C" __attribute__((visibility("default"))) engine::HttpTransfer* zarvolunOpenHttpTransfer() {
    // Once for the process, before its first connection. It is never cleaned up: the process is ending by then.
    static const bool started = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    auto transfer = std::make_unique<engine::CurlTransfer>();
    return started && transfer->isReady() ? transfer.release() : nullptr;
}
