// Performs HTTP requests one after another, blocking, and keeps the connection alive between them.
#pragma once

#include <curl/curl.h>

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/net/http_message.h"

namespace engine {

class HttpConnection {
public:
    /// Told of the bytes received and expected (0 when unknown); returning false gives the transfer up.
    using Watcher = std::function<bool(std::int64_t received, std::int64_t expected)>;

    HttpResponse perform(const HttpRequest& request, const Watcher& watcher);

private:
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_{curl_easy_init(), curl_easy_cleanup};
};

}  // namespace engine
