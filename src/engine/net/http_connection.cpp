/*
 * Opens the HTTP module's transfer at a connection's first request and hands every request on to
 * it.
 */
#include "engine/net/http_connection.h"

#include "engine/host/modules.h"

namespace engine {

void HttpConnection::prepare() {
    moduleFunction(kHttpModule, kOpenHttpTransfer);
}

HttpResponse HttpConnection::perform(const HttpRequest& request, const Watcher& watcher) {
    if (!transfer_) {
        // Looked up once for the process, and a null result is kept too; a null from `open` is
        // not, so the next request tries again.
        static const auto open = reinterpret_cast<OpenHttpTransfer>(moduleFunction(kHttpModule, kOpenHttpTransfer));
        if (open) transfer_.reset(open());
    }
    if (!transfer_) return {.outcome = HttpResponse::Outcome::NoResponse, .error = "The HTTP library did not start"};
    return transfer_->perform(request, watcher);
}

}  // namespace engine
