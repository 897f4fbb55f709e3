// Performs HTTP requests one after another, blocking, and keeps the connection alive between them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/net/http_message.h"

namespace engine {

/// Told of the bytes received and expected (0 when unknown); returning false gives the transfer up.
using HttpWatcher = std::function<bool(std::int64_t received, std::int64_t expected)>;

/// One connection of the HTTP module, which is loaded apart.
class HttpTransfer {
public:
    virtual ~HttpTransfer() = default;
    virtual HttpResponse perform(const HttpRequest& request, const HttpWatcher& watcher) = 0;
};
/// The HTTP module's one function: a new connection, or null when the library cannot start.
using OpenHttpTransfer = HttpTransfer* (*)();
inline constexpr const char* kHttpModule = "zarvolun-http";
inline constexpr const char* kOpenHttpTransfer = "zarvolunOpenHttpTransfer";

class HttpConnection {
public:
    using Watcher = HttpWatcher;

    /// Loads the module, on any thread, so that it may be done ahead of the first request, which would load it.
    static void prepare();
    HttpResponse perform(const HttpRequest& request, const Watcher& watcher);

private:
    std::unique_ptr<HttpTransfer> transfer_;
};

}  // namespace engine
