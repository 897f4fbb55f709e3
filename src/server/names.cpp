#include "server/names.h"

#include <algorithm>
#include <bit>
#include <cctype>

namespace server {
namespace {

constexpr int kFewestLetters = 2;
constexpr int kMostLetters = 10;

/// The bytes that the letter or digit at the front of `text` takes; 0 when there is none.
std::size_t letterSize(std::string_view text) {
    const auto first = static_cast<unsigned char>(text.front());
    const auto size = static_cast<std::size_t>(std::countl_one(first));
    if (size == 0) return std::isalnum(first) ? 1 : 0;
    if (size == 1 || size > 4 || size > text.size()) return 0;
    const auto continues = [](char byte) { return std::countl_one(static_cast<unsigned char>(byte)) == 1; };
    return std::ranges::all_of(text.substr(1, size - 1), continues) ? size : 0;
}

}  // namespace

bool isWellFormedName(std::string_view name) {
    int letters = 0;
    for (; !name.empty(); ++letters) {
        const std::size_t size = letterSize(name);
        if (size == 0) return false;
        name.remove_prefix(size);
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
