#include "server/request_arrival.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <string>

namespace server {
namespace {

/// Far more than any request of the game; the parser refuses a head of this size.
constexpr std::size_t kLongestHead = 64 * 1024;
constexpr std::string_view kHeadEnd = "\r\n\r\n";
/// The last chunk of a chunked body, with no trailer. A chunk's data may hold the same bytes, which only hands the
/// request over early: the worker then reads the rest itself.
constexpr std::string_view kLastChunk = "0\r\n\r\n";

bool sameWord(std::string_view one, std::string_view other) {
    return std::ranges::equal(one, other,
                              [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

/// The value of the named header field, or nothing when the head has none.
std::optional<std::string_view> field(std::string_view head, std::string_view name) {
    for (std::size_t start = head.find("\r\n"); start != std::string_view::npos;) {
        start += 2;
        const auto end = head.find("\r\n", start);
        const std::string_view line = head.substr(start, end - start);
        const auto colon = line.find(':');
        if (colon != std::string_view::npos && sameWord(trimmed(line.substr(0, colon)), name)) {
            return trimmed(line.substr(colon + 1));
        }
        start = end;
    }
    return std::nullopt;
}

bool isChunked(std::string_view head) {
    const auto encoding = field(head, "Transfer-Encoding");
    if (!encoding) return false;
    std::string lower(*encoding);
    std::ranges::transform(lower, lower.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return lower.find("chunked") != std::string::npos;
}

}  // namespace

Arrival requestArrival(std::string_view bytes, std::size_t bodyLimit) {
    const auto headEnd = bytes.find(kHeadEnd);
    if (headEnd == std::string_view::npos) return bytes.size() > kLongestHead ? Arrival::Refusable : Arrival::Partial;
    const std::string_view head = bytes.substr(0, headEnd + 2);
    const std::string_view body = bytes.substr(headEnd + kHeadEnd.size());

    if (isChunked(head)) return body.find(kLastChunk) != std::string_view::npos ? Arrival::Whole : Arrival::Partial;
    const auto length = field(head, "Content-Length");
    if (!length) return Arrival::Whole;
    std::size_t declared = 0;
    const auto [end, error] = std::from_chars(length->data(), length->data() + length->size(), declared);
    if (error != std::errc() || end != length->data() + length->size() || declared > bodyLimit) {
        return Arrival::Refusable;
    }
    return body.size() >= declared ? Arrival::Whole : Arrival::Partial;
}

}  // namespace server
