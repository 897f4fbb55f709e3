/*
 * Turns JSON text into the library's values and looks up members with fallbacks. Parsing first
 * tries a fast reader that walks the text once by recursive descent; whenever that gives up, for
 * unusual and for broken text alike, the library parses the same text from its start and decides.
 * Loading a file adds the demand that the root is an object. The lookups take a value of any type,
 * so a missing or mistyped member yields the fallback instead of an error.
 */
#include "engine/files/json_file.h"

#include <json/reader.h>

#include <charconv>
#include <cstdint>
#include <limits>
#include <memory>

#include "engine/files/file_system.h"
#include "tables/json_cursor.h"

namespace engine::json {
namespace {

/// Reads plain JSON, as the pack's files are written, several times faster than the library, whose reading of reals
/// alone took a third of a skeleton's reading. Whatever is not plain (comments, a byte-order mark, a number too large
/// for 64 bits, text after the value) it leaves to the library, so that every file reads as the library reads it.
class PlainReader : tables::JsonCursor {
public:
    explicit PlainReader(std::string_view text) : JsonCursor(text) {}

    // Nothing means only that the text is not plain, not that it is invalid. What was built up to
    // then is dropped.
    std::optional<Json::Value> read() {
        Json::Value root;
        if (!value(root, 0)) return std::nullopt;
        skipSpace();
        if (at_ != end_) return std::nullopt;
        return root;
    }

private:
    /// Deeper than the library goes.
    static constexpr int kDeepest = 1000;

    bool literal(std::string_view spelt, Json::Value meaning, Json::Value& out) {
        if (!word(spelt)) return false;
        out = std::move(meaning);
        return true;
    }

    bool value(Json::Value& out, int depth) {
        skipSpace();
        // The root is at depth 0 and each container adds one, so the 1 in "[[1]]" is at depth 2.
        // The limit bounds the recursion, and with it the stack.
        if (at_ == end_ || depth > kDeepest) return false;
        switch (*at_) {
            case '{': return object(out, depth);
            case '[': return array(out, depth);
            case '"': return string(out);
            case 't': return literal("true", true, out);
            case 'f': return literal("false", false, out);
            case 'n': return literal("null", Json::Value(), out);
            default: return number(out);
        }
    }

    bool object(Json::Value& out, int depth) {
        ++at_;
        out = Json::Value(Json::objectValue);
        if (take('}')) return true;
        // One string serves all keys of this object; `text` empties it each time.
        std::string key;
        do {
            skipSpace();
            // `text` steps over the first character without looking at it, so the quote is checked
            // here. This also refuses a comma before the closing brace, as in {"a":1,}.
            if (at_ == end_ || *at_ != '"' || !text(key) || !take(':')) return false;
            // A repeated key finds the same member again, so its last value stands.
            if (!value(out[key], depth + 1)) return false;
        } while (take(','));
        return take('}');
    }

    bool array(Json::Value& out, int depth) {
        ++at_;
        out = Json::Value(Json::arrayValue);
        if (take(']')) return true;
        do {
            // Appends a null and reads the element straight into it, so that nested containers are
            // not copied.
            if (!value(out.append(Json::Value()), depth + 1)) return false;
        } while (take(','));
        return take(']');
    }

    bool string(Json::Value& out) {
        std::string decoded;
        if (!text(decoded)) return false;
        out = Json::Value(decoded.data(), decoded.data() + decoded.size());
        return true;
    }

    /// From the opening quote to past the closing one.
    bool text(std::string& decoded) {
        decoded.clear();
        ++at_;
        while (true) {
            const char* plain = at_;
            while (at_ != end_ && *at_ != '"' && *at_ != '\\') ++at_;
            // Copies a whole run up to the next quote or backslash at once: for ab\ncd it adds
            // "ab", then the newline, then "cd". Other bytes, UTF-8 among them, pass unchanged.
            decoded.append(plain, at_);
            if (at_ == end_) return false;
            if (*at_++ == '"') return true;
            if (at_ == end_) return false;
            switch (const char escaped = *at_++) {
                case '"':
                case '\\':
                case '/': decoded += escaped; break;
                case 'b': decoded += '\b'; break;
                case 'f': decoded += '\f'; break;
                case 'n': decoded += '\n'; break;
                case 'r': decoded += '\r'; break;
                case 't': decoded += '\t'; break;
                case 'u':
                    if (!codePoint(decoded)) return false;
                    break;
                default: return false;
            }
        }
    }

    /// After "\u". A surrogate stands only in a pair.
    bool codePoint(std::string& decoded) {
        unsigned point = 0;
        if (!hex(point)) return false;
        // The second half of a pair cannot come first.
        if (point >= 0xDC00 && point <= 0xDFFF) return false;
        if (point >= 0xD800 && point <= 0xDBFF) {
            unsigned low = 0;
            if (!word("\\u") || !hex(low) || low < 0xDC00 || low > 0xDFFF) return false;
            point = 0x10000 + ((point & 0x3FF) << 10) + (low & 0x3FF);
        }
        // Writes the point as UTF-8, six bits to each byte after the first: 0xE9 becomes C3 A9,
        // and 0x1F600 becomes F0 9F 98 80.
        const auto byte = [&](unsigned bits) { decoded += static_cast<char>(bits); };
        if (point < 0x80) {
            byte(point);
        } else if (point < 0x800) {
            byte(0xC0 | point >> 6);
            byte(0x80 | (point & 0x3F));
        } else if (point < 0x10000) {
            byte(0xE0 | point >> 12);
            byte(0x80 | (point >> 6 & 0x3F));
            byte(0x80 | (point & 0x3F));
        } else {
            byte(0xF0 | point >> 18);
            byte(0x80 | (point >> 12 & 0x3F));
            byte(0x80 | (point >> 6 & 0x3F));
            byte(0x80 | (point & 0x3F));
        }
        return true;
    }

    /// As the library reads it: a whole number as an integer, anything with a point or an exponent as a real.
    bool number(Json::Value& out) {
        const auto number = scanNumber();
        if (!number) return false;
        if (number->real) {
            double parsed = 0;
            const auto [next, error] = std::from_chars(number->start, at_, parsed);
            // A real out of a double's range, such as 1e999, is an error here and goes to the
            // library.
            if (error != std::errc() || next != at_) return false;
            out = parsed;
            return true;
        }
        std::int64_t parsed = 0;
        const auto [next, error] = std::from_chars(number->start, at_, parsed);
        // Whole numbers beyond 64 signed bits fail here, and the smallest one,
        // -9223372036854775808, is refused as well, so the library chooses how to hold them.
        if (error != std::errc() || next != at_ || parsed == std::numeric_limits<std::int64_t>::min()) return false;
        out = Json::Value(static_cast<Json::Int64>(parsed));
        return true;
    }
};

}  // namespace

std::optional<Json::Value> parsePlain(std::string_view content) {
    return PlainReader(content).read();
}

std::optional<Json::Value> parse(std::string_view content) {
    // Only success is taken from the fast reader; its failure says nothing about the text yet.
    if (auto plain = parsePlain(content)) return plain;
    const std::unique_ptr<Json::CharReader> reader{Json::CharReaderBuilder().newCharReader()};
    Json::Value root;
    try {
        if (!reader->parse(content.data(), content.data() + content.size(), &root, nullptr)) return std::nullopt;
    } catch (const Json::Exception&) {
        return std::nullopt;  // nested too deeply
    }
    return root;
}

std::optional<Json::Value> load(std::string_view path) {
    const auto content = files::read(path);
    if (!content) return std::nullopt;
    auto root = parse(*content);
    // A file holding "[1]" parses, but still loads as nothing.
    return root && root->isObject() ? std::move(root) : std::nullopt;
}

// The library does not allow looking up a key in an array or a number, so these give null, as an
// absent key does. Lookups can therefore be nested without checks. The reference is good only as
// long as `object` is unchanged.
const Json::Value& member(const Json::Value& object, const std::string& key) {
    return object.isObject() ? object[key] : Json::Value::nullSingleton();
}

// A string such as "2" is not numeric and gives the fallback. Whole numbers above 16777216 may be
// rounded by the float.
float number(const Json::Value& value, float fallback) {
    return value.isNumeric() ? value.asFloat() : fallback;
}

float number(const Json::Value& object, const std::string& key, float fallback) {
    return number(member(object, key), fallback);
}

std::string text(const Json::Value& object, const std::string& key, const std::string& fallback) {
    const Json::Value& value = member(object, key);
    // The type is checked because `asString` would also turn a number into text; here 5 gives the
    // fallback, not "5".
    return value.isString() ? value.asString() : fallback;
}

}  // namespace engine::json
