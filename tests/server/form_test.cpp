#include "server/form.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

/// The value of field "v" in the body, or nothing when the body is refused.
std::optional<std::string> valueIn(const std::string& body) {
    try {
        return server::Form(body).text("v");
    } catch (const server::MalformedRequest&) {
        return std::nullopt;
    }
}

// A save comes as one long value, read in runs between its escapes and blanks: each must read as it would a byte at a
// time, wherever it stands in the value and whatever stands beside it.
TEST(Form, EveryEscapeAndBlankReadsAsItIsWhereverItStandsAndABadOneRefusesTheBody) {
    const std::string run(5000, 'x');
    const struct {
        std::string body;
        std::optional<std::string> value;
    } cases[] = {
        {"v=", ""},
        {"v=plain", "plain"},
        {"v=a+b", "a b"},
        {"v=++", "  "},
        {"v=%41%42", "AB"},
        {"v=%2b+%2B", "+ +"},
        {"v=%25", "%"},
        {"v=%2541", "%41"},
        {"v=100%25+R%26D%2B", "100% R&D+"},
        {"v=+" + run + "%7e" + run + "+", " " + run + "~" + run + " "},
        {"a=1&v=%e2%82%ac&b=2", "\xe2\x82\xac"},
        {"v=%", std::nullopt},
        {"v=%4", std::nullopt},
        {"v=%zz", std::nullopt},
        {"v=%+1", std::nullopt},
        {"v=%-1", std::nullopt},
        {"v=" + run + "%", std::nullopt},
        {"v=a%00b", std::nullopt},
    };
    for (const auto& [body, value] : cases) {
        EXPECT_EQ(valueIn(body), value) << body.substr(0, 40);
    }
}

// One field read alone reads as the whole form reads it, so that a sender who writes his name another way is still
// the same sender.
TEST(Form, OneFieldReadAloneReadsAsInTheWholeForm) {
    const struct {
        std::string body;
        std::string value;
    } cases[] = {
        {"a=1&user_uuid=abc&b=2", "abc"},
        {"user%5Fuuid=a%62c", "abc"},
        {"user_uuid=", ""},
        {"a=1", ""},
        {"a=1&user_uuid", ""},
        {"user_uuid=%zz", ""},
    };
    for (const auto& [body, value] : cases) EXPECT_EQ(server::fieldOf(body, "user_uuid"), value) << body;
}

}  // namespace
