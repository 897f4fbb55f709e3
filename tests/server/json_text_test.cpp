#include "server/json_text.h"

#include <gtest/gtest.h>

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

}  // namespace
