// Counting, cutting and converting UTF-8 text by characters. A malformed byte counts as one replacement character.
#pragma once

#include <string>
#include <string_view>

namespace engine::utf8 {

inline constexpr char32_t kReplacement = U'\uFFFD';

std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);

std::size_t length(std::string_view text);
/// The first `count` characters, or all when there are fewer.
std::string_view prefix(std::string_view text, std::size_t count);

}  // namespace engine::utf8
