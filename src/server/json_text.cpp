#include "server/json_text.h"

#include <json/reader.h>
#include <json/writer.h>

#include <array>
#include <charconv>
#include <cmath>
#include <memory>
#include <system_error>
#include <utility>

#include "tables/json_cursor.h"

namespace server {

namespace {

std::unique_ptr<Json::CharReader> newReader() {
    Json::CharReaderBuilder builder;
    builder["failIfExtra"] = true;
    builder["stackLimit"] = 32;
    return std::unique_ptr<Json::CharReader>(builder.newCharReader());
}

/// The numbers that the walks below take: only those that the library surely reads as they do, with digits enough for
/// any 64-bit whole number and for a real from a float or a double, few enough with an exponent of two digits to stay
/// far from a real's overflow and underflow.
class PlainJson : protected tables::JsonCursor {
protected:
    using JsonCursor::JsonCursor;

    /// Past the number here. `real`, when given, tells whether it has a fraction or an exponent.
    bool number(bool* real = nullptr) {
        constexpr int kMostDigits = 18;
        const auto number = scanNumber();
        if (real) *real = number && number->real;
        return number && number->digits <= kMostDigits && number->exponentDigits <= 2;
    }
};

/// Walks plain JSON without building it: an uploaded save is some 400 KB, whose reading into values cost the server
/// several times what storing it does. It takes only what the library surely reads alike, and gives up on the rest.
class PlainWalk : PlainJson {
public:
    PlainWalk(std::string_view text, std::string_view key) : PlainJson(text), key_(key) {}

    std::optional<bool> memberIsTrue() {
        skipSpace();
        if (at_ == end_ || *at_ != '{' || !object(1)) return std::nullopt;
        skipSpace();
        if (at_ != end_) return std::nullopt;
        return found_;
    }

private:
    /// Well within the reader's stack limit.
    static constexpr int kDeepest = 16;

    bool value(int depth) {
        skipSpace();
        if (at_ == end_ || depth > kDeepest) return false;
        switch (*at_) {
            case '{': return object(depth);
            case '[': return array(depth);
            case '"': return string(nullptr);
            case 't': return word("true");
            case 'f': return word("false");
            case 'n': return word("null");
            default: return number();
        }
    }

    bool object(int depth) {
        ++at_;
        if (take('}')) return true;
        do {
            skipSpace();
            bool plainKey = false;
            const char* keyStart = at_ + 1;
            if (at_ == end_ || *at_ != '"' || !string(&plainKey)) return false;
            const std::string_view spelt(keyStart, at_ - 1 - keyStart);
            if (!take(':')) return false;
            if (depth > 1) {
                if (!value(depth + 1)) return false;
                continue;
            }
            // An escaped key at the root could spell the member sought.
            if (!plainKey) return false;
            const bool sought = spelt == key_;
            skipSpace();
            const bool isTrue = end_ - at_ >= 4 && std::string_view(at_, 4) == "true";
            if (!value(depth + 1)) return false;
            // The last of keys spelt alike is the one that the library keeps.
            if (sought) found_ = isTrue;
        } while (take(','));
        return take('}');
    }

    bool array(int depth) {
        ++at_;
        if (take(']')) return true;
        do {
            if (!value(depth + 1)) return false;
        } while (take(','));
        return take(']');
    }

    /// From the opening quote to past the closing one. `unescaped`, when given, tells whether the text held no escape.
    bool string(bool* unescaped) {
        ++at_;
        if (unescaped) *unescaped = true;
        while (true) {
            while (at_ != end_ && *at_ != '"' && *at_ != '\\' && static_cast<unsigned char>(*at_) >= 0x20) ++at_;
            if (at_ == end_ || static_cast<unsigned char>(*at_) < 0x20) return false;
            if (*at_++ == '"') return true;
            if (unescaped) *unescaped = false;
            if (at_ == end_) return false;
            switch (*at_++) {
                case '"':
                case '\\':
                case '/':
                case 'b':
                case 'f':
                case 'n':
                case 'r':
                case 't': break;
                case 'u': {
                    unsigned unit = 0;
                    if (!hex(unit)) return false;
                    // Halves of a pair are the library's to join or refuse.
                    if (unit >= 0xD800 && unit <= 0xDFFF) return false;
                    break;
                }
                default: return false;
            }
        }
    }

    std::string_view key_;
    bool found_ = false;
};

/// A list of plain numbers alone, such as each of a hero's lists in an upload, read into the values that the library
/// makes of it: a number without a fraction or an exponent as a 64-bit whole number, any other as a real. The library
/// reads each real through a stream of its own, and a made rival's upload holds a hundred of them.
class PlainList : PlainJson {
public:
    explicit PlainList(std::string_view text) : PlainJson(text) {}

    std::optional<Json::Value> read() {
        if (!take('[')) return std::nullopt;
        Json::Value list(Json::arrayValue);
        if (!take(']')) {
            do {
                skipSpace();
                const char* const start = at_;
                bool real = false;
                if (!number(&real) || !(real ? append<double>(list, start) : append<Json::Int64>(list, start))) {
                    return std::nullopt;
                }
            } while (take(','));
            if (!take(']')) return std::nullopt;
        }
        skipSpace();
        if (at_ != end_) return std::nullopt;
        return list;
    }

private:
    template <typename Number>
    bool append(Json::Value& list, const char* start) const {
        Number number{};
        const auto [end, error] = std::from_chars(start, at_, number);
        if (error != std::errc() || end != at_) return false;
        list.append(Json::Value(number));
        return true;
    }
};

/// Writes a value on one line as the library's writer does without indentation, which writes each real through the C
/// library's formatting and each member through a stream: a made rival's snapshot is some eighty of them, and the
/// server makes 288 rivals at its first start. It gives up on a value that holds a comment, or a real that is not
/// finite, which are the library's to write.
class OneLine {
public:
    explicit OneLine(std::string& text) : text_(text) {}

    bool write(const Json::Value& value) {
        if (value.hasComment(Json::commentBefore) || value.hasComment(Json::commentAfterOnSameLine) ||
            value.hasComment(Json::commentAfter)) {
            return false;
        }
        switch (value.type()) {
            case Json::nullValue: text_ += "null"; return true;
            case Json::booleanValue: text_ += value.asBool() ? "true" : "false"; return true;
            case Json::intValue: return number(value.asLargestInt());
            case Json::uintValue: return number(value.asLargestUInt());
            case Json::realValue: return real(value.asDouble());
            case Json::stringValue: {
                const char* begin = nullptr;
                const char* end = nullptr;
                if (!value.getString(&begin, &end)) return false;
                quoted(std::string_view(begin, end - begin));
                return true;
            }
            case Json::arrayValue: {
                text_ += '[';
                for (Json::ArrayIndex index = 0; index < value.size(); ++index) {
                    if (index > 0) text_ += ',';
                    if (!write(value[index])) return false;
                }
                text_ += ']';
                return true;
            }
            case Json::objectValue: {
                text_ += '{';
                for (auto member = value.begin(); member != value.end(); ++member) {
                    if (member != value.begin()) text_ += ',';
                    const char* end = nullptr;
                    const char* name = member.memberName(&end);
                    quoted(std::string_view(name, end - name));
                    text_ += ':';
                    if (!write(*member)) return false;
                }
                text_ += '}';
                return true;
            }
        }
        return false;
    }

private:
    template <typename Whole>
    bool number(Whole whole) {
        std::array<char, 24> digits{};
        const auto [end, error] = std::to_chars(digits.begin(), digits.end(), whole);
        if (error != std::errc()) return false;
        text_.append(digits.begin(), end);
        return true;
    }

    /// Seventeen significant digits, as `%.17g` writes them, and a fraction of nothing after a whole number.
    bool real(double value) {
        constexpr int kSignificantDigits = 17;
        if (!std::isfinite(value)) return false;
        std::array<char, 32> digits{};
        const auto [end, error] =
            std::to_chars(digits.begin(), digits.end(), value, std::chars_format::general, kSignificantDigits);
        if (error != std::errc()) return false;
        const std::string_view written(digits.begin(), end);
        text_ += written;
        if (written.find_first_of(".e") == std::string_view::npos) text_ += ".0";
        return true;
    }

    /// In quotes, with the marks and the control characters escaped and every other byte as it is.
    void quoted(std::string_view text) {
        constexpr std::string_view kHex = "0123456789abcdef";
        text_ += '"';
        for (const char c : text) {
            switch (c) {
                case '"': text_ += "\\\""; break;
                case '\\': text_ += "\\\\"; break;
                case '\b': text_ += "\\b"; break;
                case '\f': text_ += "\\f"; break;
                case '\n': text_ += "\\n"; break;
                case '\r': text_ += "\\r"; break;
                case '\t': text_ += "\\t"; break;
                default:
                    if (static_cast<unsigned char>(c) < 0x20) {
                        text_ += "\\u00";
                        text_ += kHex[static_cast<unsigned char>(c) >> 4];
                        text_ += kHex[static_cast<unsigned char>(c) & 0xf];
                    } else {
                        text_ += c;
                    }
            }
        }
        text_ += '"';
    }

    std::string& text_;
};

}  // namespace

Json::Value parseJson(std::string_view text) {
    if (std::optional<Json::Value> list = plainList(text)) return std::move(*list);
    // Making a reader costs as much as reading a short list. A reader starts afresh with each text, but is not to be
    // shared between threads.
    thread_local const std::unique_ptr<Json::CharReader> reader = newReader();
    Json::Value value;
    try {
        if (reader->parse(text.data(), text.data() + text.size(), &value, nullptr)) return value;
    } catch (const Json::Exception&) {
        // Nested deeper than the limit.
    }
    return {};
}

std::optional<Json::Value> plainList(std::string_view text) {
    return PlainList(text).read();
}

std::optional<bool> plainMemberIsTrue(std::string_view text, std::string_view key) {
    return PlainWalk(text, key).memberIsTrue();
}

std::string toText(const Json::Value& value) {
    std::string text;
    if (OneLine(text).write(value)) return text;
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, value);
}

std::string toTextAsList(const std::string& key, std::size_t count,
                         const std::function<void(std::size_t, Json::Value&)>& fill) {
    std::string text = "{";
    OneLine line(text);
    line.write(Json::Value(key));
    text += ":[";
    Json::Value entry(Json::objectValue);
    for (std::size_t index = 0; index < count; ++index) {
        if (index > 0) text += ',';
        fill(index, entry);
        const std::size_t before = text.size();
        if (!line.write(entry)) {
            text.resize(before);
            text += toText(entry);
        }
    }
    text += "]}";
    return text;
}

}  // namespace server
