// A server on loopback that answers every request in one wrong way, byte for byte: a reply of its own making, which
// may be cut short or be no HTTP at all, after which it hangs up, holds the connection open, or takes the next request
// on it and hangs up without a word, as a server that dies with the request in hand; or nothing at all, holding the
// connection open.
#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/net/http_client.h"

/// Sends the request through `client` and returns its answer once it has come: for a responder that hands a request
/// on to another server.
inline engine::HttpResponse answerThrough(engine::HttpClient& client, engine::HttpRequest request) {
    engine::HttpResponse reply;
    client.send(std::move(request), [&reply](const engine::HttpResponse& got) { reply = got; });
    client.waitUntilIdle();
    client.deliverReplies();
    return reply;
}

/// A whole HTTP reply of this status and body, whose header announces `announced` bytes of body.
inline std::string httpReply(std::string_view status, std::string_view body, std::size_t announced) {
    return std::string("HTTP/1.1 ").append(status) +
           "\r\nContent-Type: text/html\r\nContent-Length: " + std::to_string(announced) +
           "\r\nConnection: close\r\n\r\n" + std::string(body);
}

inline std::string httpReply(std::string_view status, std::string_view body) {
    return httpReply(status, body, body.size());
}

class MisbehavingServer {
public:
    enum class AfterAnswer { HangUp, Hold, HangUpOnNext };

    /// Without an answer it takes every connection and never says a word, as a server that hangs. `beforeAnswer` runs
    /// on its thread once a request is read, before the answer: one that waits there holds the answer back, as a slow
    /// network does.
    explicit MisbehavingServer(std::optional<std::string> answer = std::nullopt,
                               AfterAnswer afterAnswer = AfterAnswer::HangUp, std::function<void()> beforeAnswer = {})
        : answer_(std::move(answer)), afterAnswer_(afterAnswer), beforeAnswer_(std::move(beforeAnswer)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof(address);
        // As a real server's, so that another may listen on its port as soon as it ends.
        const int on = 1;
        ::setsockopt(socket_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        EXPECT_EQ(::bind(socket_, reinterpret_cast<sockaddr*>(&address), size), 0);
        EXPECT_EQ(::listen(socket_, 64), 0);
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] {
            for (int connection; (connection = ::accept(socket_, nullptr, nullptr)) >= 0;) {
                // Counted before its answer, so that a client that has the answer also finds it counted.
                ++accepted_;
                if (answer_) reply(connection);
                if (answer_ && afterAnswer_ == AfterAnswer::HangUpOnNext) {
                    // A client that sends nothing more keeps the connection no longer than this.
                    const timeval patience{.tv_sec = 2, .tv_usec = 0};
                    ::setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
                    readRequest(connection);
                    ::close(connection);
                } else if (!answer_ || afterAnswer_ == AfterAnswer::Hold) {
                    held_.push_back(connection);
                } else {
                    ::close(connection);
                }
            }
        });
    }

    ~MisbehavingServer() {
        ::shutdown(socket_, SHUT_RDWR);
        thread_.join();
        for (const int connection : held_) ::close(connection);
        ::close(socket_);
    }

    int port() const { return port_; }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    /// The connections that it has taken. Once a client has its answer, or its hang-up, its connection is counted.
    int accepted() const { return accepted_; }
    /// How long a client should wait for it: one that ends every exchange itself is waited for as long as a busy
    /// machine may take to run it, and one that hangs no longer than it takes to see that it hangs.
    std::chrono::milliseconds timeLimit() const {
        const bool ends = answer_ && afterAnswer_ != AfterAnswer::Hold;
        return ends ? std::chrono::seconds(10) : std::chrono::milliseconds(200);
    }
    /// The requests that arrived whole.
    int requestsHeard() const { return heard_; }

private:
    /// Reads the request whole first, so that the client is not cut off while it is still sending.
    void reply(int connection) {
        readRequest(connection);
        if (beforeAnswer_) beforeAnswer_();
        ::send(connection, answer_->data(), answer_->size(), MSG_NOSIGNAL);
    }

    void readRequest(int connection) {
        std::string request;
        char buffer[4096];
        std::size_t headerEnd = std::string::npos;
        std::size_t length = 0;
        while (headerEnd == std::string::npos || request.size() < headerEnd + 4 + length) {
            const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
            if (got <= 0) break;
            request.append(buffer, static_cast<std::size_t>(got));
            if (headerEnd == std::string::npos && (headerEnd = request.find("\r\n\r\n")) != std::string::npos) {
                const std::size_t field = request.find("Content-Length: ");
                if (field < headerEnd) length = std::stoul(request.substr(field + 16));
            }
        }
        if (headerEnd != std::string::npos && request.size() >= headerEnd + 4 + length) ++heard_;
    }

    std::optional<std::string> answer_;
    AfterAnswer afterAnswer_;
    std::function<void()> beforeAnswer_;
    int socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int port_ = 0;
    std::vector<int> held_;
    std::atomic<int> accepted_ = 0;
    std::atomic<int> heard_ = 0;
    std::thread thread_;
};
