// What the two server clients share: sending one request, and the flag that the waiting screens poll.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "game/core/engine_names.h"
#include "game/online/form.h"

namespace engine {
struct HttpResponse;
}

/// One request and what to do when it ends. Exactly one of the two handlers runs, on a later frame.
struct Exchange {
    std::string_view script;
    Form body{};
    /// Names the request in the log.
    std::string tag{};
    bool namesCharset = false;
    /// False for the background checks, which must not end another request's wait.
    bool movesDoneFlag = true;
    /// Sent even to a server that hung lately, which the other requests then pass over for a while.
    bool alwaysSent = false;
    /// Gets the whole reply, untrimmed.
    std::function<void(const std::string&)> onReply{};
    std::function<void(const HttpResponse&)> onFailure{};
    /// Completes the body off the main thread, once the file writes asked for before have ended: for a body that holds
    /// such a file. It may touch only what it owns.
    std::function<void(std::string& body)> completeBody{};
    /// Runs off the main thread on a whole reply, before onReply, for reading a long one; it may touch only what it
    /// owns.
    std::function<void(const std::string&)> onArrival{};
};

class ServerClient {
public:
    /// Whether the request sent last has been answered. All of a client's requests share this one flag; only the
    /// end of the newest one moves it, so an earlier, slower reply cannot end the wait for a later request.
    bool isNetWork() const { return m_bNetWork; }
    /// Whether the request sent last has failed, which ends a wait at once.
    bool hasFailed() const { return failed_; }

protected:
    /// `folder` lies between the server root and the script names.
    explicit ServerClient(std::string_view folder) : folder_(folder) {}
    ~ServerClient() = default;

    void send(Exchange exchange);

private:
    void finish(const Exchange& exchange, int flagRequest, const HttpResponse& response);

    std::string_view folder_;
    bool m_bNetWork = false;
    bool failed_ = false;
    /// Numbers the requests that move the flag; the one that a wait is for is the last sent.
    int flagRequestsSent_ = 0;
    /// Replies that outlive the client find this expired and are dropped.
    std::shared_ptr<bool> life_ = std::make_shared<bool>();
};
