#include "server/json_text.h"

#include <gtest/gtest.h>
#include <json/reader.h>
#include <json/writer.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

/// Each thread keeps one reader for all its texts: a text must read the same after one that failed half-way, and
/// beside another thread's.
TEST(JsonText, EachTextReadsAloneWhateverCameBeforeItOrBesideIt) {
    for (const std::string& bad :
         {std::string(100, '['), std::string("[1, 2"), std::string("[1] [2]"), std::string()}) {
        EXPECT_TRUE(server::parseJson(bad).isNull()) << bad;
        EXPECT_EQ(server::toText(server::parseJson("[1,2.5,{\"a\":\"b\"}]")), "[1,2.5,{\"a\":\"b\"}]") << bad;
    }
    std::vector<int> wrong(8);
    {
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < 8; ++thread) {
            threads.emplace_back([thread, &wrong] {
                const std::string text =
                    "{\"n\":" + std::to_string(thread) + ",\"list\":[" + std::to_string(thread) + "]}";
                for (int round = 0; round < 500; ++round) {
                    const Json::Value value = server::parseJson(round % 5 ? text : "[[[");
                    if (round % 5 && (value["n"].asInt() != thread || value["list"][0].asInt() != thread))
                        ++wrong[thread];
                }
            });
        }
    }
    EXPECT_EQ(wrong, std::vector<int>(8));
}

/// The walk that judges an uploaded save without building it answers only where the library reads the text alike, and
/// leaves it the rest: each row is read both ways, and says whether the walk is to answer at all.
TEST(JsonText, APlainMemberReadsAsTheLibraryReadsIt) {
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    const auto objects = [](int depth) {
        std::string text = "1";
        for (int i = 0; i < depth; ++i) text = "{\"a\":" + text + "}";
        return text;
    };
    struct Row {
        std::string text;
        bool walked;
    };
    const Row rows[] = {
        {R"({"is_membership":true})", true},
        {R"( { "gold" : 5 , "is_membership" : false , "items" : [ {"id":1.5e-7} ] } )", true},
        {R"({"is_membership":"true"})", true},
        {R"({"is_membership":1})", true},
        {R"({"list":[{"is_membership":true}]})", true},
        {R"({"is_membership":true,"is_membership":false})", true},
        {R"({"is_membership":false,"is_membership":true})", true},
        {R"({"name":"\u00e9\n\"é\/","is_membership":true,"d":-0.25E+2})", true},
        {"{\"is_membership\":true,\"name\":\"\xff\xfe\xc0\"}", true},
        {R"({"big":123456789012345678,"is_membership":true})", true},
        {R"({"a":)" + nested(14) + R"(,"is_membership":true})", true},
        {R"({"a":)" + nested(40) + "}", false},
        {objects(40), false},
        {R"({"big":12345678901234567890123,"is_membership":true})", false},
        {R"({"big":1e400,"is_membership":true})", false},
        {R"({"small":1e-400,"is_membership":true})", false},
        {R"({"x":0.)" + std::string(400, '0') + R"(1,"is_membership":true})", false},
        {R"({"x":01})", false},
        {R"({"x":1.})", false},
        {R"({"x":-})", false},
        {R"({"x":NaN})", false},
        {"\xef\xbb\xbf{\"is_membership\":true}", false},
        {"{\"is_membership\":true} // ", false},
        {R"({"is_membership":true,})", false},
        {R"({"is_\u006dembership":true})", false},
        {R"({"s":"\ud83d\ude00","is_membership":true})", false},
        {R"({"s":"\ud83d","is_membership":true})", false},
        {R"({"s":"\q"})", false},
        {"{\"s\":\"a\tb\"}", false},
        {R"({"s":"\u12g4"})", false},
        {R"({'s':1})", false},
        {R"({"is_membership":tru})", false},
        {R"({"a":1} {"b":2})", false},
        {R"({"a":1)", false},
        {"[]", false},
        {R"("text")", false},
        {"", false},
    };
    for (const Row& row : rows) {
        const std::optional<bool> walked = server::plainMemberIsTrue(row.text, "is_membership");
        EXPECT_EQ(walked.has_value(), row.walked) << row.text.substr(0, 80);
        const Json::Value read = server::parseJson(row.text);
        if (walked) {
            EXPECT_TRUE(read.isObject()) << row.text.substr(0, 80);
            EXPECT_EQ(*walked, read["is_membership"] == true) << row.text.substr(0, 80);
        }
    }
}

/// A list of numbers alone, such as each of a hero's lists in an upload, is read by hand where the library surely reads
/// it alike, and left to the library otherwise: each row is read both ways, and says whether the hand is to read it.
TEST(JsonText, APlainListReadsAsTheLibraryReadsIt) {
    Json::CharReaderBuilder builder;
    builder["failIfExtra"] = true;
    const std::unique_ptr<Json::CharReader> library(builder.newCharReader());
    struct Row {
        std::string text;
        bool read;
    };
    const Row rows[] = {
        {"[]", true},
        {" [ ] ", true},
        {"[0,1,2,3,4,5]", true},
        {"[1.00,0.00,12.50,3]", true},
        {"[-0,-0.0,-5,-2.25]", true},
        {"[123456789012345678,-123456789012345678]", true},
        {"[0.1,0.2,0.30000000000000004,1.7976931348623157e+30]", true},
        {"[1e5,2E-3,3.5e+2,4e01]", true},
        {"\t[\r\n1 ,\n2\t]\n", true},
        {"[1234567890123456789]", false},
        {"[99999999999999999999]", false},
        {"[1e400]", false},
        {"[1e-400]", false},
        {"[1e100]", false},
        {"[0." + std::string(30, '1') + "]", false},
        {"[01]", false},
        {"[1.]", false},
        {"[.5]", false},
        {"[+1]", false},
        {"[-]", false},
        {"[1,]", false},
        {"[,1]", false},
        {"[1 2]", false},
        {"[1] [2]", false},
        {"[1]//", false},
        {"[1", false},
        {"[[1]]", false},
        {"[true,null]", false},
        {"[\"1\"]", false},
        {"[NaN]", false},
        {"\xef\xbb\xbf[1]", false},
        {"{}", false},
        {"7", false},
        {"", false},
    };
    for (const Row& row : rows) {
        const std::optional<Json::Value> read = server::plainList(row.text);
        EXPECT_EQ(read.has_value(), row.read) << row.text;
        Json::Value expected;
        const bool parsed = library->parse(row.text.data(), row.text.data() + row.text.size(), &expected, nullptr);
        const Json::Value parsedByServer = server::parseJson(row.text);
        EXPECT_EQ(server::toText(parsedByServer), server::toText(parsed ? expected : Json::Value())) << row.text;
        if (!read) continue;
        ASSERT_TRUE(parsed) << row.text;
        ASSERT_EQ(read->type(), expected.type()) << row.text;
        ASSERT_EQ(read->size(), expected.size()) << row.text;
        for (Json::ArrayIndex i = 0; i < expected.size(); ++i) {
            EXPECT_EQ((*read)[i].type(), expected[i].type()) << row.text << " at " << i;
            EXPECT_EQ((*read)[i], expected[i]) << row.text << " at " << i;
        }
        EXPECT_EQ(server::toText(*read), server::toText(expected)) << row.text;
    }
}

/// A value is written on one line as the library writes it, whatever it holds: every kind of value, reals of every
/// size and a few thousand drawn from every bit pattern, texts with every byte that may be escaped, and comments, which
/// are left to the library.
TEST(JsonText, AValueIsWrittenAsTheLibraryWritesIt) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    const auto library = [&builder](const Json::Value& value) { return Json::writeString(builder, value); };

    Json::Value values(Json::arrayValue);
    for (const double real : {0.0,
                              -0.0,
                              1.0,
                              -1.0,
                              0.1,
                              2.5,
                              100.0,
                              1e15,
                              1e16,
                              1e17,
                              1e20,
                              1e21,
                              1e-4,
                              1e-5,
                              1e-7,
                              123456789012345678.0,
                              0.30000000000000004,
                              5e-324,
                              2.2250738585072014e-308,
                              std::numeric_limits<double>::max(),
                              -std::numeric_limits<double>::max()}) {
        values.append(real);
    }
    std::mt19937_64 bits(7);
    for (int drawn = 0; drawn < 4000; ++drawn) {
        const double real = std::bit_cast<double>(bits());
        if (std::isfinite(real)) values.append(real);
    }
    for (int whole = -3; whole <= 3; ++whole) values.append(whole * 1000.0);
    values.append(Json::Value(std::numeric_limits<Json::Int64>::min()));
    values.append(Json::Value(std::numeric_limits<Json::Int64>::max()));
    values.append(Json::Value(std::numeric_limits<Json::UInt64>::max()));
    values.append(Json::Value(0U));
    values.append(Json::Value(-7));
    values.append(true);
    values.append(false);
    values.append(Json::Value());
    std::string everyByte;
    for (int byte = 0; byte < 256; ++byte) everyByte += static_cast<char>(byte);
    for (const std::string& text : {std::string(), std::string("plain"), std::string("\"quoted\" \\ /"), everyByte,
                                    std::string("\xc3\xa9\xe2\x82\xac\xff\xfe"), std::string("a\0b", 3)}) {
        values.append(text);
        Json::Value keyed(Json::objectValue);
        keyed[text] = text;
        keyed["z"] = Json::Value(Json::arrayValue);
        keyed["a"] = Json::Value(Json::objectValue);
        values.append(keyed);
    }
    Json::Value nested(Json::objectValue);
    nested["list"] = values;
    nested["deeper"]["lists"].append(values[0]);
    nested["deeper"]["lists"].append(Json::Value(Json::arrayValue));

    for (const Json::Value& value : values) EXPECT_EQ(server::toText(value), library(value)) << library(value);
    EXPECT_EQ(server::toText(values), library(values));
    EXPECT_EQ(server::toText(nested), library(nested));

    Json::Value commented(Json::arrayValue);
    commented.append(1);
    commented[0].setComment(std::string("// one"), Json::commentAfterOnSameLine);
    commented.setComment(std::string("// the list"), Json::commentBefore);
    EXPECT_EQ(server::toText(commented), library(commented));
    EXPECT_EQ(server::toText(Json::Value(std::numeric_limits<double>::infinity())),
              library(Json::Value(std::numeric_limits<double>::infinity())));
}

}  // namespace

namespace {

/// A long list is written an entry at a time, and must read byte for byte as the whole of it written at once: texts
/// with every byte, escapes, text that is no UTF-8, a zero byte, numbers at their ends, and a list of one.
TEST(JsonText, AListWrittenAnEntryAtATimeIsTheWholeWrittenAtOnce) {
    std::string everyByte;
    for (int byte = 0; byte < 256; ++byte) everyByte += static_cast<char>(byte);
    const std::vector<std::vector<std::string>> lists = {
        {"Day 1"},
        {"", "Gift & more", "\"quoted\" \\ back/slash", std::string("zero\0byte", 9), everyByte},
        {"é 한글 😀", "\xff\xfe broken \xc3", "\x7f\x1f\t\n\r\b\f", std::string(5000, 'x')},
    };
    for (const std::vector<std::string>& texts : lists) {
        Json::Value whole;
        for (std::size_t index = 0; index < texts.size(); ++index) {
            Json::Value entry;
            entry["list_no"] = static_cast<int>(index) - 1;
            entry["post_title"] = texts[index];
            entry["post_desc"] = texts[texts.size() - 1 - index];
            entry["gift_value"] = index % 2 ? 2147483647 : -2147483647 - 1;
            whole["post"].append(entry);
        }
        const std::string written =
            server::toTextAsList("post", texts.size(), [&](std::size_t index, Json::Value& entry) {
                entry["list_no"] = static_cast<int>(index) - 1;
                entry["post_title"] = texts[index];
                entry["post_desc"] = texts[texts.size() - 1 - index];
                entry["gift_value"] = index % 2 ? 2147483647 : -2147483647 - 1;
            });
        // As the library writes the whole list, not as our own writer does, which the list shares.
        Json::StreamWriterBuilder library;
        library["indentation"] = "";
        library["emitUTF8"] = true;
        EXPECT_EQ(written, Json::writeString(library, whole)) << texts.size();
    }
}

}  // namespace
