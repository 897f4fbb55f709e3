#pragma once

#include <json/value.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace server {

/// The document in `text`, or null when it is not JSON.
Json::Value parseJson(std::string_view text);

/// A list of plain numbers alone, as parseJson reads it; nothing for any other text, which is for parseJson to judge.
std::optional<Json::Value> plainList(std::string_view text);

/// For a document in plain JSON with an object at its root, whether the object's member `key` is `true`, without
/// building the document; nothing for any other text (a comment, a byte-order mark, a number near the ends of a real's
/// range, an escaped key at the root, nesting near the limit...), which is for parseJson to judge. Whatever this
/// answers, parseJson reads as an object whose member `key` is `true` or not alike.
std::optional<bool> plainMemberIsTrue(std::string_view text, std::string_view key);

/// `value` on one line, without a line end.
std::string toText(const Json::Value& value);

/// What toText writes for an object whose one member `key` lists `count` entries, written an entry at a time as
/// `fill` sets each in turn into the one value that it is given (its members of the last entry still set), so that a
/// long list never stands whole in memory as values: one of 100,000 mails left millions of small pieces behind.
std::string toTextAsList(const std::string& key, std::size_t count,
                         const std::function<void(std::size_t, Json::Value&)>& fill);

}  // namespace server
