/*
 * Writes values through one jsoncpp builder, which the first call sets up and later calls reuse.
 */
#include "game/core/one_line_json.h"

#include <json/writer.h>

std::string oneLineJson(const Json::Value& value) {
    static const Json::StreamWriterBuilder kOneLine = [] {
        Json::StreamWriterBuilder builder;
        builder["indentation"] = "";
        builder["emitUTF8"] = true;
        return builder;
    }();
    return Json::writeString(kOneLine, value);
}
