/*
 * Checks a player's name by its form and against the catalog's forbidden words, upper-casing both
 * sides so that the case typed makes no difference.
 */
#include "server/names.h"

#include <algorithm>
#include <cctype>

#include "server/utf8.h"

namespace server {
namespace {

constexpr std::size_t kFewestLetters = 2;
constexpr std::size_t kMostLetters = 10;

}  // namespace

bool isWellFormedName(std::string_view name) {
    // The limits count characters as shownLength counts them, not bytes; where it gives no length,
    // the name is refused.
    const auto letters = shownLength(name);
    // Of ASCII, only letters and digits.
    const auto fits = [](char byte) { return static_cast<unsigned char>(byte) >= 0x80 || std::isalnum(byte) != 0; };
    // Each byte of a character beyond ASCII is 0x80 or more, so isalnum is asked only about ASCII.
    return letters && *letters >= kFewestLetters && *letters <= kMostLetters && std::ranges::all_of(name, fits);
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
