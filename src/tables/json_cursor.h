// A place in a JSON text, for the readers that walk plain JSON by hand rather than through the library: the pack's
// files, which the game reads, and the saves that the server is sent.
#pragma once

#include <charconv>
#include <cstddef>
#include <optional>
#include <string_view>
#include <system_error>

namespace tables {

class JsonCursor {
protected:
    explicit JsonCursor(std::string_view text) : at_(text.data()), end_(text.data() + text.size()) {}

    /// Past the blanks that JSON allows between its tokens, and no others.
    void skipSpace() {
        while (at_ != end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t')) ++at_;
    }

    /// Past `expected` after any blanks, when it comes next.
    bool take(char expected) {
        skipSpace();
        if (at_ == end_ || *at_ != expected) return false;
        ++at_;
        return true;
    }

    /// Past `expected`, spelt exactly here.
    bool word(std::string_view expected) {
        if (static_cast<std::size_t>(end_ - at_) < expected.size() ||
            std::string_view(at_, expected.size()) != expected)
            return false;
        at_ += expected.size();
        return true;
    }

    /// What a number passed over is spelt with.
    struct Number {
        /// Where it begins, with its sign; it ends where the cursor stands.
        const char* start;
        /// Those of its whole part and its fraction.
        int digits = 0;
        int exponentDigits = 0;
        /// With a point or an exponent.
        bool real = false;
    };

    /// Past a number here, as JSON spells one; nothing when none is spelt here, the cursor then somewhere within it.
    std::optional<Number> scanNumber() {
        Number number{.start = at_};
        if (at_ != end_ && *at_ == '-') ++at_;
        const char* whole = at_;
        number.digits = digits();
        if (number.digits == 0 || (*whole == '0' && number.digits > 1)) return std::nullopt;
        if (at_ != end_ && *at_ == '.') {
            ++at_;
            const int fraction = digits();
            if (fraction == 0) return std::nullopt;
            number.digits += fraction;
            number.real = true;
        }
        if (at_ != end_ && (*at_ == 'e' || *at_ == 'E')) {
            ++at_;
            if (at_ != end_ && (*at_ == '+' || *at_ == '-')) ++at_;
            number.exponentDigits = digits();
            if (number.exponentDigits == 0) return std::nullopt;
            number.real = true;
        }
        return number;
    }

    /// Past the four hexadecimal digits of an escaped code unit here, and what they make.
    bool hex(unsigned& unit) {
        if (end_ - at_ < 4) return false;
        const auto [next, error] = std::from_chars(at_, at_ + 4, unit, 16);
        if (error != std::errc() || next != at_ + 4) return false;
        at_ = next;
        return true;
    }

    const char* at_;
    const char* end_;

private:
    /// Past the decimal digits here, and how many there were.
    int digits() {
        const char* first = at_;
        while (at_ != end_ && *at_ >= '0' && *at_ <= '9') ++at_;
        return static_cast<int>(at_ - first);
    }
};

}  // namespace tables
