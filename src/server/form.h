#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace server {

/// Thrown by whatever finds a request unusable; the client gets status 400 and nothing changes.
struct MalformedRequest : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The longest text that the server keeps for a player, such as a mail's title, in bytes: room for the game's own
/// words in any language, and too little for a player to swell his mail list.
constexpr std::size_t kLongestStoredText = 300;

/// The key=value pairs of a request body. Every accessor throws MalformedRequest unless it can deliver.
class Form {
public:
    using Fields = std::map<std::string, std::string, std::less<>>;

    explicit Form(std::string_view body);

    const std::string& text(std::string_view key) const;
    /// A text to be kept: valid UTF-8 of at most kLongestStoredText bytes.
    const std::string& storedText(std::string_view key) const;
    int integer(std::string_view key, int lowest = 0, int highest = INT32_MAX) const;
    /// A finite number that is not negative.
    double amount(std::string_view key) const;

    const Fields& fields() const { return fields_; }

private:
    Fields fields_;
};

/// The value of one field of a body, read as a Form reads it, without reading the other values; empty where the body
/// has no such field or is no form.
std::string fieldOf(std::string_view body, std::string_view key);

}  // namespace server
