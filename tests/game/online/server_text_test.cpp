/*
 * Texts from a server are held to a bound before the game shows them, and these tests fix what
 * that does to honest, overlong, broken and missing texts. A bound counts characters, not bytes,
 * and also decides whether line breaks stay: a notice keeps them, while a name turns them into
 * spaces. `bounded` works on a plain string, and `read` gives the same result for a JSON member,
 * with a fallback for one that cannot be read as text.
 */
#include "game/online/server_text.h"

#include <gtest/gtest.h>

#include "game/core/json_reader.h"

namespace {

using server_text::bounded;
using server_text::kName;
using server_text::kNotice;

std::string times(std::string_view text, int count) {
    std::string repeated;
    for (int i = 0; i < count; ++i) repeated += text;
    return repeated;
}

TEST(ServerText, AnHonestTextStaysAsItIs) {
    // The names of ten characters fill the bound exactly, though they take 10, 30 and 40 bytes.
    for (const std::string& name : {std::string("Ann"), std::string("abcdefghij"), times("가", 10),
                                    times("\xF0\x9F\x90\x89", 10), std::string("R&D <x>")}) {
        EXPECT_EQ(bounded(name, kName), name);
    }
    const std::string notice = "Raid at nine!\n\nBe there.\n" + times("é", 75);
    // 25 single bytes and 75 letters of two bytes make 175 bytes but 100 characters, just what a
    // notice may hold. The size check guards that sum against an edit of the text.
    ASSERT_EQ(notice.size(), 25 + 150u);
    EXPECT_EQ(bounded(notice, kNotice), notice);
}

TEST(ServerText, ATextIsCutAfterItsBoundOnACharactersEnd) {
    EXPECT_EQ(bounded("abcdefghijk", kName), "abcdefghij");
    EXPECT_EQ(bounded(times("가", 11), kName), times("가", 10));
    EXPECT_EQ(bounded(times("\xF0\x9F\x90\x89", 1 << 18), kName), times("\xF0\x9F\x90\x89", 10));
    EXPECT_EQ(bounded(std::string(1 << 20, 'x'), kNotice), std::string(100, 'x'));
    EXPECT_EQ(bounded(times("a\n", 1 << 19), kNotice), times("a\n", 50));
}

TEST(ServerText, ControlCharactersAreTakenOutAndANameKeepsToOneLine) {
    struct Case {
        std::string sent;
        server_text::Bound bound;
        std::string shown;
    };
    // Removed characters do not use up the bound, so "Ann" survives behind a thousand of them. A
    // carriage return with its line feed counts as one break. The string with a zero byte needs
    // its length of 9 spelled out, or it would end after the "A".
    const Case cases[] = {
        {"Oak\nand\nAsh", kName, "Oak and As"},
        {"Oak\r\nAsh", kName, "Oak Ash"},
        {"Oak\rAsh", kName, "Oak Ash"},
        {"Oak\r\nAsh\tElm", kNotice, "Oak\nAsh Elm"},
        {std::string("A\0n\x1bn\x7f\xC2\x85!", 9), kName, "Ann!"},
        {std::string(1000, '\x01') + "Ann", kName, "Ann"},
        // Bytes that are no UTF-8 show as the replacement character, in the save too.
        {"An\xffn\xC3", kName, "An\uFFFDn\uFFFD"},
    };
    for (const Case& c : cases) EXPECT_EQ(bounded(c.sent, c.bound), c.shown) << c.sent;
}

TEST(ServerText, AMemberThatIsNoTextReadsAsTheFallback) {
    const JsonReader document = JsonReader::parse(R"({"a":"Oak\nAsh","b":12,"c":[],"d":{}})");
    EXPECT_EQ(server_text::read(document["a"], kName, "-"), "Oak Ash");
    // A number is read as its digits. An array, an object and the absent "e" give the fallback.
    EXPECT_EQ(server_text::read(document["b"], kName, "-"), "12");
    for (const char* key : {"c", "d", "e"}) EXPECT_EQ(server_text::read(document[key], kName, "-"), "-") << key;
}

}  // namespace
