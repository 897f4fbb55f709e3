#include "engine/files/json_file.h"

#include <json/reader.h>

#include <memory>

#include "engine/files/file_system.h"

namespace engine::json {

std::optional<Json::Value> load(std::string_view path) {
    const auto content = files::read(path);
    if (!content) return std::nullopt;
    const std::unique_ptr<Json::CharReader> reader{Json::CharReaderBuilder().newCharReader()};
    Json::Value root;
    try {
        if (!reader->parse(content->data(), content->data() + content->size(), &root, nullptr)) return std::nullopt;
    } catch (const Json::Exception&) {
        return std::nullopt;  // nested too deeply
    }
    return root.isObject() ? std::optional(std::move(root)) : std::nullopt;
}

const Json::Value& member(const Json::Value& object, const std::string& key) {
    return object.isObject() ? object[key] : Json::Value::nullSingleton();
}

float number(const Json::Value& value, float fallback) {
    return value.isNumeric() ? value.asFloat() : fallback;
}

float number(const Json::Value& object, const std::string& key, float fallback) {
    return number(member(object, key), fallback);
}

std::string text(const Json::Value& object, const std::string& key, const std::string& fallback) {
    const Json::Value& value = member(object, key);
    return value.isString() ? value.asString() : fallback;
}

}  // namespace engine::json
