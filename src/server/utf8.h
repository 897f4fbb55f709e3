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

/// The characters of a text that a player typed for others to read, when each of them shows as itself or is one of
/// `blanks`, and the text does not begin with a mark that sits on the character before it. Nothing for any other text,
/// nor for one that is no valid UTF-8. Controls, spaces of every kind, joiners, direction marks and overrides,
/// fillers, variation selectors, tags, private use and noncharacters show as nothing, as a blank or not as themselves.
std::optional<std::size_t> shownLength(std::string_view text, std::u32string_view blanks = {});

}  // namespace server
