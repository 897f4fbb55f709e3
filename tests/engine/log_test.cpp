#include "engine/host/log.h"

#include <gmock/gmock.h>

#include <string>

namespace engine {
namespace {

/// Each message is written as one line that shows every character it holds: what would break the line, steer the
/// terminal or turn the line's direction, and bytes that are not UTF-8, as escapes; letters of any script as they are.
/// A backslash of the message is doubled, so that no text reads as an escape of what it does not hold.
TEST(Log, WritesEachMessageAsOneLineOfWhatItHolds) {
    const struct {
        std::string message;
        const char* written;
    } cases[] = {
        {"gold 100, 골드 é", "gold 100, 골드 é"},
        {"a\nzarvolun: b\r\tc", "a\\nzarvolun: b\\r\\tc"},
        {std::string("\0\x1b[2J\x7f", 6), "\\x00\\x1b[2J\\x7f"},
        {"\xc2\x9b[2J, \xe2\x80\xae, \xe2\x80\xa8, \xd8\x9c", "\\u009b[2J, \\u202e, \\u2028, \\u061c"},
        {"\xff, \xc3, \xe2\x80, \xed\xa0\x80", "\\xff, \\xc3, \\xe2\\x80, \\xed\\xa0\\x80"},
        {"a\\nzarvolun: b \\x1b \\u202e \\", "a\\\\nzarvolun: b \\\\x1b \\\\u202e \\\\"},
    };
    for (const auto& [message, written] : cases) {
        testing::internal::CaptureStderr();
        logWarning(message);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), std::string("zarvolun: ") + written + "\n") << written;
    }
}

/// An excerpt keeps whole characters, and says when it has left some out.
TEST(Log, AnExcerptKeepsTheFirst120Characters) {
    EXPECT_EQ(excerpt("a short reply"), "a short reply");
    EXPECT_EQ(excerpt(std::string(120, 'x')), std::string(120, 'x'));
    std::string korean;
    for (int i = 0; i < 130; ++i) korean += "골";
    EXPECT_EQ(excerpt(korean), korean.substr(0, 120 * 3) + "...");
}

}  // namespace
}  // namespace engine
