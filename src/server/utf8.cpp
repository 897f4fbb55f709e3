#include "server/utf8.h"

#include <bit>

namespace server {

std::optional<CodePoint> decodeFront(std::string_view text) {
    if (text.empty()) return std::nullopt;
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const auto first = static_cast<unsigned char>(text.front());
    const auto size = static_cast<std::size_t>(std::countl_one(first));
    if (size == 0) return CodePoint{first, 1};
    if (size == 1 || size > 4 || size > text.size()) return std::nullopt;

    char32_t value = first & (0x7F >> size);
    for (const char byte : text.substr(1, size - 1)) {
        if (std::countl_one(static_cast<unsigned char>(byte)) != 1) return std::nullopt;
        value = (value << 6) | (static_cast<unsigned char>(byte) & 0x3F);
    }
    const bool isSurrogate = value >= 0xD800 && value <= 0xDFFF;
    if (value < kSmallest[size] || value > 0x10FFFF || isSurrogate) return std::nullopt;
    return CodePoint{value, size};
}

bool isValidUtf8(std::string_view text) {
    while (!text.empty()) {
        const auto letter = decodeFront(text);
        if (!letter) return false;
        text.remove_prefix(letter->size);
    }
    return true;
}

}  // namespace server
