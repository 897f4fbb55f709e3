// printf-style formatting that is safe with formats from the text tables.
#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

/// One value for a placeholder: a text, an integer (or enumerator) or a real.
struct FormatArg {
    FormatArg(std::string_view text) : value(text) {}
    FormatArg(const std::string& text) : value(std::string_view(text)) {}
    FormatArg(const char* text) : value(std::string_view(text ? text : "")) {}
    template <std::floating_point T>
    FormatArg(T real) : value(static_cast<double>(real)) {}
    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T> FormatArg(T integer) : value(static_cast<long long>(integer)) {}

    std::variant<std::string_view, long long, double> value;
};

std::string formatArgs(std::string_view format, std::initializer_list<FormatArg> args);

/// Fills the placeholders (%s, %d, %02d, %.1f, %%...) in order. Numbers convert to what the placeholder asks for and
/// surplus arguments are ignored. A placeholder without an argument stays empty, a text given for a number is
/// written as it is, and both are reported as faults of the pack. A percent sign that starts no placeholder is kept.
template <class... Args>
std::string formatText(std::string_view format, const Args&... args) {
    return formatArgs(format, {FormatArg(args)...});
}
