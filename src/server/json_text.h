#pragma once

#include <json/value.h>

#include <string>
#include <string_view>

namespace server {

/// The document in `text`, or null when it is not JSON.
Json::Value parseJson(std::string_view text);

/// `value` on one line, without a line end.
std::string toText(const Json::Value& value);

}  // namespace server
