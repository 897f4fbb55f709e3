#include "server/names.h"

#include <algorithm>
#include <cctype>

#include "server/utf8.h"

namespace server {
namespace {

constexpr int kFewestLetters = 2;
constexpr int kMostLetters = 10;

struct Range {
    char32_t first;
    char32_t last;
};

/// What shows as nothing, as a blank or not as itself: controls, spaces, joiners, direction marks and overrides,
/// fillers, variation selectors, tags, private use and noncharacters.
constexpr Range kUnseen[] = {
    {0x0080, 0x00A0},   {0x00AD, 0x00AD},    {0x034F, 0x034F},   {0x0600, 0x0605},   {0x061C, 0x061C},
    {0x06DD, 0x06DD},   {0x070F, 0x070F},    {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x115F, 0x1160},
    {0x1680, 0x1680},   {0x17B4, 0x17B5},    {0x180B, 0x180F},   {0x2000, 0x200F},   {0x2028, 0x202F},
    {0x205F, 0x206F},   {0x2800, 0x2800},    {0x3000, 0x3000},   {0x3164, 0x3164},   {0xE000, 0xF8FF},
    {0xFDD0, 0xFDEF},   {0xFE00, 0xFE0F},    {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0},   {0xFFF0, 0xFFFF},
    {0x110BD, 0x110BD}, {0x110CD, 0x110CD},  {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A},
    {0xE0000, 0xE0FFF}, {0xF0000, 0x10FFFF},
};

/// Marks that sit on the letter before them, and so cannot begin a name.
constexpr Range kCombining[] = {
    {0x0300, 0x036F}, {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF}, {0x20D0, 0x20FF}, {0xFE20, 0xFE2F},
};

template <std::size_t N>
bool isAmong(char32_t value, const Range (&ranges)[N]) {
    return std::ranges::any_of(ranges, [value](Range range) { return value >= range.first && value <= range.last; });
}

bool isVisible(char32_t value) {
    if (value < 0x80) return std::isalnum(static_cast<int>(value)) != 0;
    const bool isNoncharacter = (value & 0xFFFE) == 0xFFFE;
    return !isNoncharacter && !isAmong(value, kUnseen);
}

}  // namespace

bool isWellFormedName(std::string_view name) {
    int letters = 0;
    for (; !name.empty(); ++letters) {
        const auto letter = decodeFront(name);
        if (!letter || !isVisible(letter->value)) return false;
        if (letters == 0 && isAmong(letter->value, kCombining)) return false;
        name.remove_prefix(letter->size);
    }
    return letters >= kFewestLetters && letters <= kMostLetters;
}

bool holdsForbiddenWord(std::string_view name, const Catalog& catalog) {
    const std::string upper = upperCase(name);
    return std::ranges::any_of(catalog.forbiddenWords,
                               [&](const std::string& word) { return upper.find(upperCase(word)) != upper.npos; });
}

std::string upperCase(std::string_view text) {
    std::string upper(text);
    for (char& letter : upper) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return upper;
}

}  // namespace server
