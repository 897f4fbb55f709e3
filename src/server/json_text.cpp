#include "server/json_text.h"

#include <json/reader.h>
#include <json/writer.h>

#include <memory>

namespace server {

namespace {

std::unique_ptr<Json::CharReader> newReader() {
    Json::CharReaderBuilder builder;
    builder["failIfExtra"] = true;
    builder["stackLimit"] = 32;
    return std::unique_ptr<Json::CharReader>(builder.newCharReader());
}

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

std::string toText(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, value);
}

}  // namespace server
