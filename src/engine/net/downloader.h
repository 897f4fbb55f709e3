// Downloads one address to a file. All callbacks come on the main thread, and any of them may destroy the downloader;
// destroying it earlier cancels the download. The file appears only when it is whole.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/net/http_client.h"

namespace engine {

class Downloader {
public:
    struct Callbacks {
        HttpClient::ProgressCallback onProgress;
        std::function<void()> onSuccess;
        std::function<void(const std::string& error)> onError;
    };

    Downloader(const std::string& url, const std::string& storagePath, Callbacks callbacks);
    ~Downloader() { *cancelled_ = true; }
    Downloader(const Downloader&) = delete;
    Downloader& operator=(const Downloader&) = delete;

    const std::string& storagePath() const { return storagePath_; }

private:
    std::string storagePath_;
    /// A flag rather than a call to the client, which at exit may be gone before the downloader's owner.
    std::shared_ptr<bool> cancelled_ = std::make_shared<bool>(false);
};

}  // namespace engine
