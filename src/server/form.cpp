/*
 * Splits a request body into percent-decoded key=value fields and turns their values into checked
 * text and numbers. The constructor reads and keeps the whole body, refusing it if a pair is
 * malformed or a key comes twice; the accessors then look a key up and throw the same exception
 * for a missing field as for a bad one. fieldOf walks the body on its own and stops at the first
 * match.
 */
#include "server/form.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "server/utf8.h"

namespace server {
namespace {

// Succeeds only if the number takes up the whole text, so "12x", " 12" and an empty text fail, as
// does a value too large for the type.
template <class Number, class... Base>
bool parseWhole(std::string_view text, Number& value, Base... base) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value, base...);
    return result.ec == std::errc{} && result.ptr == end;
}

std::string decode(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    // A whole save comes as one value: the runs between escapes and blanks are copied whole, where a byte at a time
    // was most of the server's reading of it. Each of the two is found by a scan of its own.
    std::size_t percent = text.find('%');
    std::size_t plus = text.find('+');
    // Neither position falls behind run: hex digits hold no plus sign, so an escape cannot swallow
    // one, and only the position just used needs a new search.
    for (std::size_t run = 0;;) {
        const std::size_t next = std::min(percent, plus);
        // With nothing left to find, next is npos and substr cuts the count down to the rest of
        // the text.
        decoded.append(text.substr(run, next - run));
        if (next == std::string_view::npos) break;
        if (next == plus) {
            decoded += ' ';
            run = next + 1;
            plus = text.find('+', run);
            continue;
        }
        unsigned char byte = 0;
        const std::string_view digits = text.substr(next + 1, 2);
        if (digits.size() != 2 || !parseWhole(digits, byte, 16)) throw MalformedRequest("bad percent escape");
        decoded += static_cast<char>(byte);
        run = next + 1 + digits.size();
        percent = text.find('%', run);
    }
    if (decoded.find('\0') != std::string::npos) throw MalformedRequest("zero byte in a value");
    return decoded;
}

MalformedRequest badField(std::string_view key) {
    return MalformedRequest("missing or bad field " + std::string(key));
}

}  // namespace

Form::Form(std::string_view body) {
    while (!body.empty()) {
        const std::string_view pair = body.substr(0, body.find('&'));
        body.remove_prefix(std::min(body.size(), pair.size() + 1));

        const auto equals = pair.find('=');
        if (equals == std::string_view::npos) throw MalformedRequest("not a form");
        // Keys are compared after decoding, so "a" and "%61" count as the same field.
        if (!fields_.emplace(decode(pair.substr(0, equals)), decode(pair.substr(equals + 1))).second) {
            throw MalformedRequest("repeated field");
        }
    }
}

std::string fieldOf(std::string_view body, std::string_view key) {
    try {
        while (!body.empty()) {
            const std::string_view pair = body.substr(0, body.find('&'));
            body.remove_prefix(std::min(body.size(), pair.size() + 1));
            const auto equals = pair.find('=');
            if (equals == std::string_view::npos) return {};
            if (decode(pair.substr(0, equals)) == key) return decode(pair.substr(equals + 1));
        }
    } catch (const MalformedRequest&) {
    }
    return {};
}

const std::string& Form::text(std::string_view key) const {
    const auto field = fields_.find(key);
    if (field == fields_.end()) throw badField(key);
    return field->second;
}

const std::string& Form::storedText(std::string_view key) const {
    const std::string& value = text(key);
    if (value.size() > kLongestStoredText || !isValidUtf8(value)) throw badField(key);
    return value;
}

int Form::integer(std::string_view key, int lowest, int highest) const {
    int value = 0;
    if (!parseWhole(text(key), value) || value < lowest || value > highest) throw badField(key);
    return value;
}

double Form::amount(std::string_view key) const {
    double value = 0;
    // from_chars also accepts "inf" and "nan", which the finite check turns away.
    if (!parseWhole(text(key), value) || !std::isfinite(value) || value < 0) throw badField(key);
    return value;
}

}  // namespace server
