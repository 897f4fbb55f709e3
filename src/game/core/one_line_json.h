// JSON written as a single line with its letters as they are: how the save takes a whole document, and how the log
// quotes a value.
#pragma once

#include <json/forwards.h>

#include <string>

/// The value without indentation or line breaks; letters outside ASCII are written as themselves, not escaped.
std::string oneLineJson(const Json::Value& value);
