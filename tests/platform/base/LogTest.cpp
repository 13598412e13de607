#include <gmock/gmock.h>

#include "platform/base/Log.h"
#include "support/TestRun.h"

namespace platform {
namespace {

// Each byte that is no part of a well-formed sequence is written as "\xNN", the rest as it is.
TEST(Log, WritesBytesThatAreNotUtf8AsEscapes) {
    const std::pair<std::string, std::string> cases[] = {
        {"key 한 \U0001F600 é", "key 한 \U0001F600 é"},
        {"a\xFF"
         "b\x80",
         "a\\xFFb\\x80"},
        {"overlong \xC0\xAF", "overlong \\xC0\\xAF"},
        {"surrogate \xED\xA0\x80", "surrogate \\xED\\xA0\\x80"},
        {"beyond \xF4\x90\x80\x80", "beyond \\xF4\\x90\\x80\\x80"},
        {"cut \xE2\x82 then \xE2\x82\xAC", "cut \\xE2\\x82 then \u20AC"},
        {"ends in \xF0\x9F\x98", "ends in \\xF0\\x9F\\x98"},
    };
    const test::LogCapture log;
    for (const auto& [line, written] : cases) logError(line);
    ASSERT_EQ(log.lines.size(), std::size(cases));
    for (size_t i = 0; i < log.lines.size(); ++i) EXPECT_EQ(log.lines[i], cases[i].second);
}

TEST(Log, EscapesOnStandardErrorToo) {
    testing::internal::CaptureStderr();
    logError("[Test] key \xFE\xC3");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[Test] key \\xFE\\xC3\n");
}

}  // namespace
}  // namespace platform
