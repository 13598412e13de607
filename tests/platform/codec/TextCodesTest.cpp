/*
 * Checks SHA-1 digests against fixed values, GUIDs for their form and their dependence on the
 * random seed, and percent escaping in both directions.
 */
#include <gmock/gmock.h>

#include "platform/base/Random.h"
#include "platform/codec/Guid.h"
#include "platform/codec/PercentEncoding.h"
#include "platform/codec/Sha1.h"
#include "support/TestRun.h"

namespace platform {
namespace {

TEST(Sha1, MatchesThePublishedDigests) {
    EXPECT_EQ(sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(sha1Hex({}), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
}

TEST(Guid, HasItsFormAndFollowsTheSeed) {
    const test::TestRun run;
    Random::i().seed(7);
    const std::string first = createGuid();
    EXPECT_THAT(first, testing::MatchesRegex("[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}"));
    EXPECT_NE(createGuid(), first);
    Random::i().seed(7);
    EXPECT_EQ(createGuid(), first);
}

TEST(PercentEncoding, WorksOnUtf16CodeUnits) {
    // Units up to 0xFF become two hex digits and larger ones %u with four, so the bird is escaped
    // as two surrogates.
    const std::pair<const char*, const char*> cases[] = {
        {"aZ9@*_+-./", "aZ9@*_+-./"}, {"a b&é%", "a%20b%26%E9%25"}, {"가🐦", "%uAC00%uD83D%uDC26"}};
    for (const auto& [plain, escaped] : cases) {
        EXPECT_EQ(percentEscape(plain), escaped);
        EXPECT_EQ(percentUnescape(escaped), plain);
    }
    // Lower-case digits are accepted, and malformed or cut-off escapes stay as they stand.
    EXPECT_EQ(percentUnescape("%e9%zz%u12%"), "é%zz%u12%");
}

}  // namespace
}  // namespace platform
