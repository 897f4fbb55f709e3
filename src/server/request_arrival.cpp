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
constexpr std::string_view kLineEnd = "\r\n";
constexpr int kHexadecimal = 16;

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

/// The length that a Content-Length field gives, read whole; nothing where it is no such number.
std::optional<std::size_t> lengthIn(std::string_view text) {
    std::size_t length = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return length;
}

bool isChunked(std::string_view head) {
    const auto encoding = field(head, "Transfer-Encoding");
    if (!encoding) return false;
    std::string lower(*encoding);
    std::ranges::transform(lower, lower.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return lower.find("chunked") != std::string::npos;
}

/// Walks the chunks of a body to the one of size 0 and the blank line after its trailer. A chunk's data may hold any
/// bytes, those of a last chunk too, so only the sizes tell where the body ends.
Arrival chunkedArrival(std::string_view body, std::size_t bodyLimit) {
    for (std::size_t total = 0;;) {
        const auto lineEnd = body.find(kLineEnd);
        if (lineEnd == std::string_view::npos)
            return body.size() > kLongestHead ? Arrival::Refusable : Arrival::Partial;
        // A size may be followed by extensions, which mean nothing here.
        const std::string_view sizeText = trimmed(body.substr(0, std::min(lineEnd, body.find(';'))));
        std::size_t size = 0;
        const auto [end, error] =
            std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), size, kHexadecimal);
        if (sizeText.empty() || error != std::errc() || end != sizeText.data() + sizeText.size() ||
            size > bodyLimit - total) {
            return Arrival::Refusable;
        }
        body.remove_prefix(lineEnd + kLineEnd.size());
        if (size == 0) {
            const bool ended = body.starts_with(kLineEnd) || body.find(kHeadEnd) != std::string_view::npos;
            return ended ? Arrival::Whole : Arrival::Partial;
        }
        if (body.size() < size + kLineEnd.size()) return Arrival::Partial;
        if (body.substr(size, kLineEnd.size()) != kLineEnd) return Arrival::Refusable;
        body.remove_prefix(size + kLineEnd.size());
        total += size;
    }
}

}  // namespace

Arrival requestArrival(std::string_view bytes, std::size_t bodyLimit) {
    const auto headEnd = bytes.find(kHeadEnd);
    if (headEnd == std::string_view::npos) return bytes.size() > kLongestHead ? Arrival::Refusable : Arrival::Partial;
    const std::string_view head = bytes.substr(0, headEnd + 2);
    const std::string_view body = bytes.substr(headEnd + kHeadEnd.size());

    if (isChunked(head)) return chunkedArrival(body, bodyLimit);
    const auto length = field(head, "Content-Length");
    if (!length) return Arrival::Whole;
    const auto declared = lengthIn(*length);
    if (!declared || *declared > bodyLimit) return Arrival::Refusable;
    return body.size() >= *declared ? Arrival::Whole : Arrival::Partial;
}

std::string_view requestBody(std::string_view bytes) {
    const auto headEnd = bytes.find(kHeadEnd);
    if (headEnd == std::string_view::npos) return {};
    const std::string_view head = bytes.substr(0, headEnd + 2);
    const auto length = field(head, "Content-Length");
    const auto declared = length ? lengthIn(*length) : std::nullopt;
    if (isChunked(head) || !declared) return {};
    return bytes.substr(headEnd + kHeadEnd.size(), *declared);
}

}  // namespace server
