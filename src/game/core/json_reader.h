// Reads JSON that came from a file, the server or another player. No input makes it throw or index out of range.
#pragma once

#include <json/forwards.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// A cheap handle on one value of a document, which it keeps alive. What is absent reads as null, and null or a value
/// of the wrong kind gives the fallback: `reply["list"][3]["level"].asInt()`.
class JsonReader {
public:
    JsonReader() = default;
    explicit JsonReader(Json::Value value);
    /// Null when the text is not one whole JSON value.
    static JsonReader parse(std::string_view text);
    /// Reads a value without copying it. The reader and its parts hold only while the value lives unchanged.
    static JsonReader borrow(const Json::Value& value);

    // Shape
    bool isNull() const;
    bool isObject() const;
    bool isArray() const;
    bool isString() const;
    bool isNumber() const;
    /// The number of elements or members; 0 for anything else.
    int size() const;
    bool empty() const { return size() == 0; }
    bool has(std::string_view key) const { return !(*this)[key].isNull(); }

    // Parts
    JsonReader operator[](std::string_view key) const;
    JsonReader operator[](int index) const;
    /// The elements of an array, or the member values of an object in key order.
    std::vector<JsonReader> elements() const;
    std::vector<std::string> keys() const;

    // Values. The server sends numbers as texts too, so a text that starts with a number counts as that number.
    int asInt(int fallback = 0) const;
    double asReal(double fallback = 0.0) const;
    bool asBool(bool fallback = false) const;
    /// Numbers and booleans are spelt out.
    std::string asString(std::string_view fallback = {}) const;

    const Json::Value& value() const;

private:
    JsonReader part(const Json::Value* value) const;

    std::shared_ptr<const Json::Value> value_;
};
