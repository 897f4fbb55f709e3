#include "server/json_text.h"

#include <json/reader.h>
#include <json/writer.h>

#include <memory>

#include "tables/json_cursor.h"

namespace server {

namespace {

std::unique_ptr<Json::CharReader> newReader() {
    Json::CharReaderBuilder builder;
    builder["failIfExtra"] = true;
    builder["stackLimit"] = 32;
    return std::unique_ptr<Json::CharReader>(builder.newCharReader());
}

/// Walks plain JSON without building it: an uploaded save is some 400 KB, whose reading into values cost the server
/// several times what storing it does. It takes only what the library surely reads alike, and gives up on the rest.
class PlainWalk : tables::JsonCursor {
public:
    PlainWalk(std::string_view text, std::string_view key) : JsonCursor(text), key_(key) {}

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
    /// Digits enough for any 64-bit whole number and for a real from a float or a double, few enough with an exponent
    /// of two digits to stay far from a real's overflow and underflow.
    static constexpr int kMostDigits = 18;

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

    bool number() {
        if (at_ != end_ && *at_ == '-') ++at_;
        if (at_ == end_ || *at_ < '0' || *at_ > '9') return false;
        const bool leadingZero = *at_ == '0';
        int count = digits();
        if (leadingZero && count > 1) return false;
        if (at_ != end_ && *at_ == '.') {
            ++at_;
            const int fraction = digits();
            if (fraction == 0) return false;
            count += fraction;
        }
        if (at_ != end_ && (*at_ == 'e' || *at_ == 'E')) {
            ++at_;
            if (at_ != end_ && (*at_ == '+' || *at_ == '-')) ++at_;
            const int exponent = digits();
            if (exponent == 0 || exponent > 2) return false;
        }
        return count <= kMostDigits;
    }

    std::string_view key_;
    bool found_ = false;
};

}  // namespace

Json::Value parseJson(std::string_view text) {
    // Making a reader costs as much as reading a short list, and a new rival's upload holds seventeen of them. A reader
    // starts afresh with each text, but is not to be shared between threads.
    thread_local const std::unique_ptr<Json::CharReader> reader = newReader();
    Json::Value value;
    try {
        if (reader->parse(text.data(), text.data() + text.size(), &value, nullptr)) return value;
    } catch (const Json::Exception&) {
        // Nested deeper than the limit.
    }
    return {};
}

std::optional<bool> plainMemberIsTrue(std::string_view text, std::string_view key) {
    return PlainWalk(text, key).memberIsTrue();
}

std::string toText(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, value);
}

}  // namespace server
