/*
 * Checks how the server judges the bytes received so far: wait for more, hand the request to a
 * worker, or hand it over at once because it cannot be served. A second test checks which of those
 * bytes are the request's body.
 */
#include <gtest/gtest.h>

#include "server/request_arrival.h"

namespace {

// Small enough to cross in a short case: a Content-Length of 101 is refused before any of the body
// comes. Chunk sizes are hexadecimal, so 40 means 64 bytes and may still come whole, while 65
// means 101 and is refused.
constexpr std::size_t kBodyLimit = 100;
constexpr auto Partial = server::Arrival::Partial;
constexpr auto Whole = server::Arrival::Whole;
constexpr auto Refusable = server::Arrival::Refusable;

TEST(RequestArrival, AWorkerGetsARequestOnceItHasComeOrCannotBeServed) {
    const struct {
        std::string bytes;
        server::Arrival arrival;
    } cases[] = {
        {"", Partial},
        {"GET /x HTTP/1.1\r\nHost: a\r\n", Partial},
        {"GET /x HTTP/1.1\r\nHost: a\r\n\r\n", Whole},
        {"POST /x HTTP/1.1\r\nContent-Length: 5\r\n\r\nabcd", Partial},
        {"POST /x HTTP/1.1\r\ncontent-length:  5 \r\n\r\nabcde", Whole},
        // The bytes of a next request may follow.
        {"POST /x HTTP/1.1\r\nContent-Length: 1\r\n\r\naGET /y HTTP/1.1\r\n", Whole},
        {"POST /x HTTP/1.1\r\nContent-Length: 101\r\n\r\n", Refusable},
        {"POST /x HTTP/1.1\r\nContent-Length: 99999999999999999999999\r\n\r\n", Refusable},
        {"POST /x HTTP/1.1\r\nContent-Length: five\r\n\r\n", Refusable},
        {"POST /x HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n", Partial},
        {"POST /x HTTP/1.1\r\nTransfer-Encoding: Chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n", Whole},
        // Only the sizes tell where the chunks end: a chunk may hold what looks like the last one.
        {"POST /x HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n5\r\n0\r\n\r\n", Partial},
        {"POST /x HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n5\r\n0\r\n\r\n\r\n0\r\n\r\n", Whole},
        {"POST /x HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nA;x=y\r\n0123456789\r\n0\r\nT: 1\r\n\r\n", Whole},
        {"POST /x HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n0\r\nT: 1\r\n", Partial},
        {"POST /x HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", Refusable},
        {"POST /x HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabcd\r\n", Refusable},
        {"POST /x HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n40\r\n", Partial},
        {"POST /x HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n65\r\n", Refusable},
        {"GET /" + std::string(70 * 1024, 'a'), Refusable},
    };
    for (const auto& [bytes, arrival] : cases) {
        // Only the first 80 bytes are shown on a failure, since the last case is more than 70 KiB
        // long.
        EXPECT_EQ(server::requestArrival(bytes, kBodyLimit), arrival) << bytes.substr(0, 80);
    }
}

// Bytes beyond the stated length belong to the next request and are left out. Without a
// Content-Length the body is empty, even for a chunked request that has come whole.
TEST(RequestArrival, TheBodyIsTheFirstRequestsAsLongAsItsHeadSays) {
    EXPECT_EQ(server::requestBody("POST /x HTTP/1.1\r\nContent-Length: 3\r\n\r\nabcPOST /y HTTP/1.1\r\n"), "abc");
    EXPECT_EQ(server::requestBody("GET /x HTTP/1.1\r\n\r\nabc"), "");
    EXPECT_EQ(server::requestBody("POST /x HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n"), "");
}

}  // namespace
