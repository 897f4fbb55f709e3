// Reads JSON assets. Absent or mistyped members read as their fallback, so a damaged file never throws.
#pragma once

#include <json/value.h>

#include <optional>
#include <string>
#include <string_view>

namespace engine::json {

/// Nothing when the file is missing, malformed or no object.
std::optional<Json::Value> load(std::string_view path);
/// Any value, as the library reads it; nothing when the text is malformed.
std::optional<Json::Value> parse(std::string_view content);
/// Plain JSON alone, read without the library, which parse is left to for the rest: nothing for text that is not.
std::optional<Json::Value> parsePlain(std::string_view content);

/// Null when absent.
const Json::Value& member(const Json::Value& object, const std::string& key);
float number(const Json::Value& value, float fallback = 0);
float number(const Json::Value& object, const std::string& key, float fallback = 0);
std::string text(const Json::Value& object, const std::string& key, const std::string& fallback = "");

}  // namespace engine::json
