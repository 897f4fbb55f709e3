/*
 * Decodes UTF-8 one code point at a time and judges whether a text can be shown to others. Both
 * text checks loop over decodeFront, cutting off the bytes it reports, so its strictness decides
 * what they accept. An empty text is valid and has length 0, though decodeFront itself gives
 * nothing for it.
 */
#include "server/utf8.h"

#include <algorithm>
#include <bit>

namespace server {
namespace {

struct Range {
    char32_t first;
    char32_t last;
};

/// Beyond ASCII, what shows as nothing, as a blank or not as itself.
constexpr Range kUnseen[] = {
    {0x0080, 0x00A0},   {0x00AD, 0x00AD},    {0x034F, 0x034F},   {0x0600, 0x0605},   {0x061C, 0x061C},
    {0x06DD, 0x06DD},   {0x070F, 0x070F},    {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x115F, 0x1160},
    {0x1680, 0x1680},   {0x17B4, 0x17B5},    {0x180B, 0x180F},   {0x2000, 0x200F},   {0x2028, 0x202F},
    {0x205F, 0x206F},   {0x2800, 0x2800},    {0x3000, 0x3000},   {0x3164, 0x3164},   {0xE000, 0xF8FF},
    {0xFDD0, 0xFDEF},   {0xFE00, 0xFE0F},    {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0},   {0xFFF0, 0xFFFF},
    {0x110BD, 0x110BD}, {0x110CD, 0x110CD},  {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A},
    {0xE0000, 0xE0FFF}, {0xF0000, 0x10FFFF},
};

/// Marks that sit on the character before them.
constexpr Range kCombining[] = {
    {0x0300, 0x036F}, {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF}, {0x20D0, 0x20FF}, {0xFE20, 0xFE2F},
};

template <std::size_t N>
bool isAmong(char32_t value, const Range (&ranges)[N]) {
    return std::ranges::any_of(ranges, [value](Range range) { return value >= range.first && value <= range.last; });
}

bool showsAsItself(char32_t value) {
    if (value < 0x80) return value > U' ' && value != 0x7F;
    // Catches the last two code points of each plane, such as 0x1FFFE and 0x1FFFF; the table holds
    // the noncharacters from 0xFDD0.
    const bool isNoncharacter = (value & 0xFFFE) == 0xFFFE;
    return !isNoncharacter && !isAmong(value, kUnseen);
}

}  // namespace

std::optional<CodePoint> decodeFront(std::string_view text) {
    if (text.empty()) return std::nullopt;
    // Indexed by sequence length: a smaller value is overlong, as C0 80 would be, giving 0 in two
    // bytes.
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const auto first = static_cast<unsigned char>(text.front());
    const auto size = static_cast<std::size_t>(std::countl_one(first));
    if (size == 0) return CodePoint{first, 1};
    // One leading 1 bit marks a continuation byte, which can't begin a character. The upper limit
    // also keeps the index into kSmallest in range.
    if (size == 1 || size > 4 || size > text.size()) return std::nullopt;

    // Keeps the payload bits of the lead byte: for C3 A9 the size is 2, the mask 0x1F and the
    // value 3, then 3 << 6 | 0x29 gives 0xE9.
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

std::optional<std::size_t> shownLength(std::string_view text, std::u32string_view blanks) {
    std::size_t letters = 0;
    // Counts code points, so a letter followed by a combining accent adds 2.
    for (; !text.empty(); ++letters) {
        const auto letter = decodeFront(text);
        if (!letter) return std::nullopt;
        if (!showsAsItself(letter->value) && blanks.find(letter->value) == blanks.npos) return std::nullopt;
        // Only the first place is checked; later marks have a character before them, be it a
        // blank.
        if (letters == 0 && isAmong(letter->value, kCombining)) return std::nullopt;
        text.remove_prefix(letter->size);
    }
    return letters;
}

}  // namespace server
