/*
 * Fetches an address through the shared HTTP client, holds the whole reply in memory and writes it
 * to disk only once it has succeeded.
 */
#include "engine/net/downloader.h"

#include "engine/files/file_system.h"

namespace engine {
namespace {

void finish(const HttpResponse& response, const std::string& path, const Downloader::Callbacks& callbacks) {
    if (response.succeeded() && files::writeAtomically(path, response.body)) {
        if (callbacks.onSuccess) {
            callbacks.onSuccess();
        }
    } else if (callbacks.onError) {
        // A response that succeeded gets here only because the write failed, which its own error
        // text would not tell.
        callbacks.onError(response.succeeded() ? "The file cannot be written" : response.error);
    }
}

}  // namespace

Downloader::Downloader(const std::string& url, const std::string& storagePath, Callbacks callbacks)
    : storagePath_(storagePath) {
    // The lambdas hold copies of the path, callbacks and flag, never `this`, so a reply that comes
    // after the downloader is destroyed still finds a live flag to check.
    HttpClient::instance().send(
        // A file may take longer than a reply, as long as it keeps coming.
        {.url = url, .method = HttpRequest::Method::Get, .timeout = std::chrono::minutes(2)},
        [cancelled = cancelled_, storagePath, callbacks](const HttpResponse& response) {
            if (!*cancelled) {
                finish(response, storagePath, callbacks);
            }
        },
        [cancelled = cancelled_, onProgress = callbacks.onProgress](std::int64_t received, std::int64_t expected) {
            if (!*cancelled && onProgress) {
                onProgress(received, expected);
            }
        });
}

}  // namespace engine
