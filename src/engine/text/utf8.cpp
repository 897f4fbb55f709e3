/*
 * Both directions share one pair of tables and one rule for what is a character. Reading goes
 * through `take`, which `decode`, `length` and `prefix` repeat until the text or the count runs
 * out, so they agree on where each character ends. `encode` runs the same tables backwards.
 */
#include "engine/text/utf8.h"

#include <array>

namespace engine::utf8 {
namespace {

/// By the number of continuation bytes: the smallest character that needs so many, and the mark of the first byte.
constexpr std::array<char32_t, 4> kSmallest{0, 0x80, 0x800, 0x10000};
constexpr std::array<unsigned, 4> kLeadMark{0x00, 0xC0, 0xE0, 0xF0};

bool isCharacter(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

/// Takes one character off the front of a text that is not empty.
char32_t take(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) {
        return lead;
    }
    // For 0xE2, 0x82, 0xAC two bytes follow: 0xE2 less its mark is 2, and six bits from each of
    // the others make 0x20AC.
    const std::size_t following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // Each failure has dropped just the first byte, so the next call reads on from the byte after
    // it, and a broken sequence may give several replacements.
    if (lead < 0xC0 || text.size() < following) {
        return kReplacement;
    }
    char32_t code = lead - kLeadMark[following];
    for (const char byte : text.substr(0, following)) {
        if ((byte & 0xC0) != 0x80) {
            return kReplacement;
        }
        code = code << 6 | (byte & 0x3F);
    }
    // Refuses a character written in more bytes than it needs, a surrogate, and anything above
    // 0x10FFFF, which leads from 0xF8 up also reach.
    if (code < kSmallest[following] || !isCharacter(code)) {
        return kReplacement;
    }
    text.remove_prefix(following);
    return code;
}

}  // namespace

std::u32string decode(std::string_view text) {
    std::u32string characters;
    characters.reserve(text.size());
    while (!text.empty()) {
        characters += take(text);
    }
    return characters;
}

std::string encode(std::u32string_view characters) {
    std::string text;
    for (char32_t code : characters) {
        if (!isCharacter(code)) {
            code = kReplacement;
        }
        int following = (code >= kSmallest[1]) + (code >= kSmallest[2]) + (code >= kSmallest[3]);
        text += static_cast<char>(kLeadMark[following] | code >> (6 * following));
        while (following-- > 0) {
            text += static_cast<char>(0x80 | (code >> (6 * following) & 0x3F));
        }
    }
    return text;
}

std::size_t length(std::string_view text) {
    std::size_t count = 0;
    for (; !text.empty(); ++count) {
        take(text);
    }
    return count;
}

std::string_view prefix(std::string_view text, std::size_t count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) {
        take(rest);
    }
    // A view into the caller's text, with malformed bytes left as they were.
    return text.substr(0, text.size() - rest.size());
}

}  // namespace engine::utf8
