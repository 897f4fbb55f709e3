#include "game/online/form.h"

#include <fmt/format.h>

#include <cmath>

namespace {

bool isLetterOrDigit(char byte) {
    return (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
}

bool isAmong(char byte, std::string_view bytes) {
    return bytes.find(byte) != std::string_view::npos;
}

std::string escaped(char byte) {
    return fmt::format("%{:02x}", static_cast<unsigned char>(byte));
}

}  // namespace

Form& Form::text(std::string_view key, std::string_view value) {
    add(key, "");
    for (const char byte : value) {
        if (isAmong(byte, "&+%")) {
            body_ += escaped(byte);
        } else {
            body_ += byte;
        }
    }
    return *this;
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
