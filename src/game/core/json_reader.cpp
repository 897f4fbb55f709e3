/*
 * Wraps a jsoncpp value in a shared, read-only handle that steps into members and elements without
 * copying them. A step makes a reader that points at the part but shares ownership of the root, so
 * a part from a parsed document outlives the reader it came from. A missing key, a bad index or
 * the wrong kind makes an empty reader, which reads as null, so a chain of steps ends in the
 * fallback.
 */
#include "game/core/json_reader.h"

#include <json/json.h>

#include <cmath>
#include <cstdlib>
#include <optional>

#include "game/core/numbers.h"

namespace {

// For texts strtod takes the longest numeric start: "12abc" gives 12, "abc" nothing. "1e999"
// becomes infinity, which the last line turns into nothing, as it does "nan".
std::optional<double> numberOf(const Json::Value& value) {
    double number = 0.0;
    if (value.isNumeric() || value.isBool()) {
        number = value.asDouble();
    } else if (value.isString()) {
        char* end = nullptr;
        number = std::strtod(value.asCString(), &end);
        if (end == value.asCString()) return std::nullopt;
    } else {
        return std::nullopt;
    }
    return std::isfinite(number) ? std::optional(number) : std::nullopt;
}

}  // namespace

JsonReader::JsonReader(Json::Value value) : value_(std::make_shared<const Json::Value>(std::move(value))) {}

JsonReader JsonReader::parse(std::string_view text) {
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    // Without this, "1 2" would parse as 1.
    builder["failIfExtra"] = true;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    try {
        if (text.empty() || !reader->parse(text.data(), text.data() + text.size(), &root, nullptr)) return {};
    } catch (const Json::Exception&) {
        return {};  // The parser throws when the nesting is too deep.
    }
    return JsonReader(std::move(root));
}

JsonReader JsonReader::borrow(const Json::Value& value) {
    JsonReader reader;
    // The pointer is set but has no owner, so nothing is freed here and parts inherit that.
    reader.value_ = {std::shared_ptr<const Json::Value>(), &value};
    return reader;
}

bool JsonReader::isNull() const {
    return value().isNull();
}
bool JsonReader::isObject() const {
    return value().isObject();
}
bool JsonReader::isArray() const {
    return value().isArray();
}
bool JsonReader::isString() const {
    return value().isString();
}
bool JsonReader::isNumber() const {
    return value().isNumeric();
}
int JsonReader::size() const {
    return static_cast<int>(value().size());
}

JsonReader JsonReader::operator[](std::string_view key) const {
    // Find throws on a text, number or array, hence the check for an object.
    return part(isObject() ? value().find(key.data(), key.data() + key.size()) : nullptr);
}

JsonReader JsonReader::operator[](int index) const {
    return part(isArray() && index >= 0 && index < size() ? &value()[index] : nullptr);
}

std::vector<JsonReader> JsonReader::elements() const {
    std::vector<JsonReader> parts;
    for (const Json::Value& element : value()) parts.push_back(part(&element));
    return parts;
}

std::vector<std::string> JsonReader::keys() const {
    return isObject() ? value().getMemberNames() : std::vector<std::string>{};
}

int JsonReader::asInt(int fallback) const {
    return truncateToInt(asReal(fallback));
}

double JsonReader::asReal(double fallback) const {
    return numberOf(value()).value_or(fallback);
}

bool JsonReader::asBool(bool fallback) const {
    // These words are compared first because numberOf finds no number in them and "false" would
    // give the fallback.
    if (value() == "true" || value() == "false") return value() == "true";
    return asReal(fallback) != 0.0;
}

std::string JsonReader::asString(std::string_view fallback) const {
    return isNull() || isObject() || isArray() ? std::string(fallback) : value().asString();
}

const Json::Value& JsonReader::value() const {
    return value_ ? *value_ : Json::Value::nullSingleton();
}

JsonReader JsonReader::part(const Json::Value* value) const {
    JsonReader reader;
    if (value) reader.value_ = {value_, value};
    return reader;
}
