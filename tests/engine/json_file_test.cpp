#include "engine/files/json_file.h"

#include <gtest/gtest.h>
#include <json/reader.h>
#include <json/writer.h>

#include <filesystem>
#include <memory>

#include "engine/files/file_system.h"

namespace {

/// What the library makes of the text, as the game read every file before.
std::optional<Json::Value> libraryReading(std::string_view text) {
    const std::unique_ptr<Json::CharReader> reader{Json::CharReaderBuilder().newCharReader()};
    Json::Value root;
    try {
        if (!reader->parse(text.data(), text.data() + text.size(), &root, nullptr)) return std::nullopt;
    } catch (const Json::Exception&) {
        return std::nullopt;
    }
    return root;
}

/// Equal values of equal kinds, reals to the last bit: the library's comparison tells an integer from a real.
void expectSame(const std::optional<Json::Value>& read, const std::optional<Json::Value>& expected) {
    ASSERT_EQ(read.has_value(), expected.has_value());
    if (!read) return;
    // Not printed: a whole file's values would bury the report.
    Json::StreamWriterBuilder exact;
    exact["precision"] = 17;
    EXPECT_TRUE(*read == *expected && Json::writeString(exact, *read) == Json::writeString(exact, *expected));
}

// Skeletons' bones, keys and regions come from these values: a real read a bit apart would move a figure.
TEST(JsonFiles, EveryFileOfThePackReadsWithoutTheLibraryAsTheLibraryReadsIt) {
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ZARVOLUN_ASSETS_DIR)) {
        if (entry.path().extension() != ".json") continue;
        SCOPED_TRACE(entry.path().string());
        const std::string text = engine::files::read(std::filesystem::absolute(entry.path()).string()).value();
        const auto plain = engine::json::parsePlain(text);
        ASSERT_TRUE(plain) << "plain JSON left to the library";
        expectSame(plain, libraryReading(text));
        ++files;
    }
    EXPECT_GT(files, 100);
}

TEST(JsonFiles, AnyTextReadsAsTheLibraryReadsItAndPlainJsonWithoutIt) {
    const std::string tooDeep(1200, '[');
    const struct {
        const char* text;
        bool plain;
    } cases[] = {
        {R"({"a": 1, "b": -2, "c": 0, "d": -0, "e": 9223372036854775807, "f": -9223372036854775807})", true},
        {R"([1.5, -0.0, 1e3, 1E-3, 2.5e+2, 0.1, 3.4028234663852886e38, 1e-320, 123456789.123456789])", true},
        {R"({"plain": "text", "escaped": "\"\\\/\b\f\n\r\t", "unicode": "\u00e9\u4e2d\ud83d\ude00\u0000"})", true},
        {R"({"nested": {"list": [[], {}, [true, false, null]], "empty": ""}, "nested": 2})", true},
        {" \t\r\n[ 1 , 2 ]\n ", true},
        {R"("only a text")", true},
        {"// a comment\n{\"a\": 1 /* another */}", false},
        {"\xEF\xBB\xBF{\"a\": 1}", false},
        {R"({"a": 1,})", false},
        {R"([1, 2,])", false},
        {R"({"a": 1} trailing)", false},
        {R"({"a": 01})", false},
        {R"([1e400, -1e400])", false},
        {R"([18446744073709551615, 18446744073709551616, -9223372036854775808])", false},
        {R"(["\udc00", "\ud800x"])", false},
        {R"(["\q"])", false},
        {R"({"a": tru})", false},
        {R"({"a": 1)", false},
        {R"(["unclosed)", false},
        {"", false},
        {"[-]", false},
        {"[1.]", false},
        {tooDeep.c_str(), false},
    };
    for (const auto& [text, plain] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(engine::json::parsePlain(text).has_value(), plain);
        expectSame(engine::json::parse(text), libraryReading(text));
    }
}

}  // namespace
