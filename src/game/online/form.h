// The body of a request: key=value pairs joined by "&", in the order added.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>

class Form {
public:
    /// Escapes "&", "+" and "%", which the server would misread. Every other byte goes as it is.
    Form& text(std::string_view key, std::string_view value);
    Form& integer(std::string_view key, long long value);
    /// Rounded to that many decimals.
    Form& real(std::string_view key, double value, int decimals = 0);
    /// Cut toward zero.
    Form& truncated(std::string_view key, double value);
    /// "[1,2,3]"
    Form& list(std::string_view key, std::span<const int> values);
    Form& trailingSeparator();

    const std::string& str() const { return body_; }
    std::string take() && { return std::move(body_); }

private:
    Form& add(std::string_view key, std::string_view value);

    std::string body_;
};

/// Escapes what the body holds from `from` on as Form::text escapes a value: for a value that was added in place.
void escapeFormText(std::string& body, std::size_t from);

/// Encodes an address: a blank becomes "+"; letters, digits and the separators of an address stay.
std::string qURLencode(std::string_view text);
