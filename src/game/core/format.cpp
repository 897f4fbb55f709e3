#include "game/core/format.h"

#include <fmt/printf.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

#include "engine/host/log.h"

namespace {

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kIntegerKinds = "diuxX";
constexpr std::string_view kRealKinds = "feEgG";
constexpr std::size_t kLongestNumber = 3;  // Digits of a width or precision; more would be a typo, not a layout.

struct Placeholder {
    std::string_view layout;  // From the percent sign up to the length modifier: "%-5.1".
    char kind;
    std::size_t length;
};

bool isOneOf(char c, std::string_view set) {
    return set.find(c) != std::string_view::npos;
}

/// Reads the placeholder at the start of the text. A blank is no flag here, so that "10% damage" stays prose.
std::optional<Placeholder> readPlaceholder(std::string_view text) {
    std::size_t at = 1;
    const auto skip = [&](std::string_view set, std::size_t most) {
        for (; most > 0 && at < text.size() && isOneOf(text[at], set); --most) ++at;
    };
    skip("-+#0", 4);
    skip(kDigits, kLongestNumber);
    if (at < text.size() && text[at] == '.') {
        ++at;
        skip(kDigits, kLongestNumber);
    }
    const std::string_view layout = text.substr(0, at);
    skip("hlLz", 2);
    if (at == text.size()) return std::nullopt;
    const char kind = text[at];
    if (kind != 's' && !isOneOf(kind, kIntegerKinds) && !isOneOf(kind, kRealKinds)) return std::nullopt;
    return Placeholder{layout, kind, at + 1};
}

/// The whole numbers of most placeholders, "%d", "%3d" and "%02d", as printf writes them but without its parsing of
/// the layout: the numbered keys of the save alone come through here some seventy times as a battle is set up.
std::optional<std::string> plainInteger(const Placeholder& place, long long integer) {
    if (place.kind != 'd' && place.kind != 'i' && place.kind != 's') return std::nullopt;
    std::string_view width = place.layout.substr(1);
    const bool zeros = width.starts_with('0');
    if (zeros) width.remove_prefix(1);
    if (width.find_first_not_of(kDigits) != std::string_view::npos) return std::nullopt;
    std::size_t columns = 0;
    std::from_chars(width.data(), width.data() + width.size(), columns);

    std::array<char, 24> digits{};
    const std::string_view number(digits.data(),
                                  std::to_chars(digits.data(), digits.data() + digits.size(), integer).ptr);
    if (number.size() >= columns) return std::string(number);
    if (!zeros) return std::string(columns - number.size(), ' ').append(number);
    const bool negative = integer < 0;
    return std::string(negative ? "-" : "").append(columns - number.size(), '0').append(number.substr(negative));
}

std::string render(const Placeholder& place, long long integer) {
    if (auto plain = plainInteger(place, integer)) return *std::move(plain);
    const std::string layout(place.layout);
    if (isOneOf(place.kind, kRealKinds)) return fmt::sprintf(layout + place.kind, static_cast<double>(integer));
    return fmt::sprintf(layout + "ll" + (place.kind == 's' ? 'd' : place.kind), integer);
}

std::string render(const Placeholder& place, double real) {
    const std::string layout(place.layout);
    if (place.kind == 's') return fmt::sprintf(layout + 'g', real);
    if (isOneOf(place.kind, kRealKinds)) return fmt::sprintf(layout + place.kind, real);
    constexpr double kLargestInteger = 9e18;
    const double bounded = std::isnan(real) ? 0.0 : std::clamp(real, -kLargestInteger, kLargestInteger);
    return render(place, static_cast<long long>(bounded));
}

std::string render(const Placeholder& place, std::string_view text) {
    if (place.kind != 's' || place.layout.find_first_of("+#") != std::string_view::npos) return std::string(text);
    return fmt::sprintf(std::string(place.layout) + 's', text);
}

void reportMismatch(std::string_view format) {
    engine::reportMissing("format argument", format);
}

}  // namespace

std::string formatArgs(std::string_view format, std::initializer_list<FormatArg> args) {
    std::string result;
    const FormatArg* arg = args.begin();
    for (std::size_t at = 0; at < format.size();) {
        const std::string_view rest = format.substr(at);
        const auto place = rest.front() == '%' ? readPlaceholder(rest) : std::nullopt;
        if (!place) {
            // Up to the next percent sign, which may start a placeholder.
            const std::size_t prose = rest.starts_with('%') ? 1 : std::min(rest.find('%'), rest.size());
            result += rest.substr(0, prose);
            at += rest.starts_with("%%") ? 2 : prose;
            continue;
        }
        at += place->length;
        if (arg == args.end()) {
            reportMismatch(format);
            continue;
        }
        if (place->kind != 's' && std::holds_alternative<std::string_view>(arg->value)) reportMismatch(format);
        result += std::visit([&](auto value) { return render(*place, value); }, arg->value);
        ++arg;
    }
    return result;
}
