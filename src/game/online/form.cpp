#include "game/online/form.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

bool isLetterOrDigit(char byte) {
    return (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
}

bool isAmong(char byte, std::string_view bytes) {
    return bytes.find(byte) != std::string_view::npos;
}

/// What the server would read as a separator, a blank or an escape of its own.
constexpr std::string_view kMisread = "&+%";

std::string escaped(char byte) {
    return fmt::format("%{:02x}", static_cast<unsigned char>(byte));
}

/// A whole save goes this way as one value: each of the three is found by a scan of its own, and the runs between them
/// are copied whole, where a byte at a time took some 44 instructions a byte.
void appendEscaped(std::string& body, std::string_view value) {
    body.reserve(body.size() + value.size());
    std::array<size_t, kMisread.size()> next{};
    for (size_t kind = 0; kind < next.size(); ++kind) next[kind] = value.find(kMisread[kind]);
    for (size_t run = 0;;) {
        const auto first = std::ranges::min_element(next);
        body.append(value.substr(run, *first - run));
        if (*first == std::string_view::npos) break;
        body += escaped(value[*first]);
        run = *first + 1;
        *first = value.find(kMisread[static_cast<size_t>(first - next.begin())], run);
    }
}

}  // namespace

Form& Form::text(std::string_view key, std::string_view value) {
    add(key, "");
    appendEscaped(body_, value);
    return *this;
}

void escapeFormText(std::string& body, std::size_t from) {
    // Most values have nothing to escape, and stay where they are. A scan for each byte is a fast one, where a scan for
    // any of the three looks at each byte three times.
    if (std::ranges::all_of(kMisread, [&](char misread) { return body.find(misread, from) == std::string::npos; }))
        return;
    const std::string value = body.substr(from);
    body.resize(from);
    appendEscaped(body, value);
}

Form& Form::integer(std::string_view key, long long value) {
    return add(key, std::to_string(value));
}

Form& Form::real(std::string_view key, double value, int decimals) {
    return add(key, fmt::format("{:.{}f}", value, decimals));
}

Form& Form::truncated(std::string_view key, double value) {
    return real(key, std::trunc(value));
}

Form& Form::list(std::string_view key, std::span<const int> values) {
    return add(key, fmt::format("[{}]", fmt::join(values, ",")));
}

Form& Form::trailingSeparator() {
    body_ += '&';
    return *this;
}

Form& Form::add(std::string_view key, std::string_view value) {
    if (!body_.empty()) body_ += '&';
    body_.append(key).append("=").append(value);
    return *this;
}

std::string qURLencode(std::string_view text) {
    std::string encoded;
    for (const char byte : text) {
        if (isLetterOrDigit(byte) || isAmong(byte, "@./\\-_:")) {
            encoded += byte;
        } else {
            encoded += byte == ' ' ? "+" : escaped(byte);
        }
    }
    return encoded;
}
