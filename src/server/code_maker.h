#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>

namespace server {

/// Draws identifiers and codes from the system's entropy or, for tests, from a seed.
class CodeMaker {
public:
    static constexpr std::string_view kDigits = "0123456789";
    static constexpr std::string_view kHexadecimal = "0123456789abcdef";
    /// For codes that people type: no 0/O, no 1/I.
    static constexpr std::string_view kLegible = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";

    explicit CodeMaker(std::optional<std::uint64_t> seed) {
        if (seed) seeded_.emplace(*seed);
    }

    std::size_t below(std::size_t bound) { return (seeded_ ? (*seeded_)() : entropy_()) % bound; }

    std::string make(std::size_t length, std::string_view alphabet) {
        std::string code(length, ' ');
        for (char& letter : code) letter = alphabet[below(alphabet.size())];
        return code;
    }

private:
    std::random_device entropy_;
    std::optional<std::mt19937_64> seeded_;
};

}  // namespace server
