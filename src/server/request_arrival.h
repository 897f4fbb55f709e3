#pragma once

#include <cstddef>
#include <string_view>

namespace server {

/// How much of a request has come on a connection.
enum class Arrival {
    Partial,
    /// All of it: serving it needs nothing more from the socket.
    Whole,
    /// Enough to refuse it, which needs no more: a head too long, a body over the limit, a length or chunk size that is
    /// no number.
    Refusable,
};

/// The head of an HTTP request, and as much body as the head declares, make it whole. Never Partial for a request
/// that is whole, so that nothing waits for bytes that will not come.
Arrival requestArrival(std::string_view bytes, std::size_t bodyLimit);

/// The body of the whole request at the start of `bytes`, where its head declares its length; empty otherwise.
std::string_view requestBody(std::string_view bytes);

}  // namespace server
