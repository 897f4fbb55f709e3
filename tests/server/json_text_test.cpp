#include "server/json_text.h"

#include <gtest/gtest.h>

#include <optional>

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

}  // namespace
