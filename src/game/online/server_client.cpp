#include "game/online/server_client.h"

#include "engine/host/log.h"
#include "engine/net/http_client.h"
#include "game/core/format.h"
#include "game/online/sanction.h"
#include "game/online/server_root.h"

namespace {

/// Bodies and replies are never logged: they hold the account's identifier and its backup code.
void logOutcome(const HttpResponse& response) {
    if (!response.tag.empty()) engine::log(response.tag + " completed");
    engine::log(formatText("response code: %d", response.status));
    if (response.succeeded()) return;
    engine::log("response failed");
    engine::log("error buffer: " + response.error);
}

}  // namespace

void ServerClient::send(Exchange exchange) {
    HttpRequest request{.url = serverRoot().append(folder_).append(exchange.script),
                        .body = std::move(exchange.body).take(),
                        .completeBody = std::move(exchange.completeBody),
                        .headers = {},
                        .tag = exchange.tag,
                        .alwaysSent = exchange.alwaysSent};
    if (exchange.namesCharset) request.headers.emplace_back("charset=utf-8");
    if (exchange.onArrival) {
        request.onArrival = [read = std::move(exchange.onArrival)](const HttpResponse& response) {
            read(response.body);
        };
    }
    int flagRequest = 0;
    if (exchange.movesDoneFlag) {
        m_bNetWork = failed_ = false;
        flagRequest = ++flagRequestsSent_;
    }

    auto onEnd = [this, life = std::weak_ptr(life_), exchange = std::move(exchange),
                  flagRequest](const HttpResponse& response) {
        if (!life.expired()) finish(exchange, flagRequest, response);
    };
    HttpClient::instance().send(std::move(request), std::move(onEnd));
}

void ServerClient::finish(const Exchange& exchange, int flagRequest, const HttpResponse& response) {
    logOutcome(response);
    // Whatever was asked, an account that may not play is granted nothing: the request ends as one that failed, which
    // keeps or gives back what it had paid for, and the player hears why.
    const auto stop = response.succeeded() ? online::playStopBy(response.body) : std::nullopt;
    if (stop) online::tellPlayStopped(*stop);
    const bool closed = stop.has_value();
    const bool succeeded = response.succeeded() && !closed;
    // A reply to a request that a later one has overtaken, such as a start sent again, ends no wait: the box stays
    // until the later one's answer.
    const bool awaited = exchange.movesDoneFlag && flagRequest == flagRequestsSent_;
    if (awaited && response.outcome != HttpResponse::Outcome::NoResponse) {
        m_bNetWork = succeeded;
        failed_ = !succeeded;
    }
    if (succeeded) {
        if (exchange.onReply) exchange.onReply(response.body);
    } else if (exchange.onFailure) {
        HttpResponse failed = response;
        if (closed) failed.outcome = HttpResponse::Outcome::Failed;
        exchange.onFailure(failed);
    }
}
