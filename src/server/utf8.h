#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace server {

struct CodePoint {
    char32_t value;
    std::size_t size;
};

/// The character at the front of `text`, when it is in the shortest UTF-8 form of a Unicode scalar value: no
/// overlong form, surrogate or value beyond U+10FFFF.
std::optional<CodePoint> decodeFront(std::string_view text);

bool isValidUtf8(std::string_view text);

}  // namespace server
