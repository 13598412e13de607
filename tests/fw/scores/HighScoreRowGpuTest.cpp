#include <gmock/gmock.h>

#include "fw/scores/HighScoreRowGpu.h"

namespace flitwen {
namespace {

struct NameCase {
    const char* why;
    std::string nickname;
    std::string shown;
};

TEST(HighScoreRowGpu, ShowsAStrangersNameWithoutWhatWouldHideTurnOrReorderIt) {
    const std::vector<NameCase> cases = {
        {"kept as typed", "Kim Min-ji", "Kim Min-ji "},
        {"other scripts", "\xEB\xAF\xBC\xEC\xA7\x80 \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D",
         "\xEB\xAF\xBC\xEC\xA7\x80 \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D "},
        {"line breaks part words",
         "two\r\nlines\xE2\x80\xA8"
         "three\xC2\x85"
         "four",
         "two  lines three four "},
        {"a right-to-left override", "\xE2\x80\xAEgnp.exe", "gnp.exe "},
        {"embeddings, isolates and marks",
         "\xE2\x80\xAA"
         "a\xE2\x80\xAC\xE2\x81\xA7"
         "b\xE2\x81\xA9\xE2\x80\x8F"
         "c\xD8\x9C",
         "abc "},
        {"C0 controls, DEL and C1 controls",
         std::string("a\0b\x1B[2Jc\x7F"
                     "d\xC2\x9B"
                     "e",
                     13),
         "ab[2Jcde "},
        {"zero-width and format characters",
         "\xE2\x80\x8Bz\xE2\x80\x8Cw\xE2\x80\x8Dj\xE2\x81\xA0\xEF\xBB\xBF\xC2\xAD"
         "s",
         "zwjs "},
        {"tags, which are pairs", "flag\xF3\xA0\x81\xA7\xF3\xA0\x81\xBF", "flag "},
        {"only invisible", "\xE2\x80\x8B\xE2\x80\xAE\x7F", " "},
        {"emoji as before", "x\xF0\x9F\x98\x80", "x "},
    };
    for (const NameCase& each : cases) {
        EXPECT_EQ(HighScoreRowGpu::shownName(each.nickname), each.shown) << each.why;
    }
}

TEST(HighScoreRowGpu, InvisibleCharactersDoNotUseUpTheShownLength) {
    const std::string hidden(300, '\x7F');
    const std::string shown = HighScoreRowGpu::shownName(hidden + "visible");
    EXPECT_EQ(shown, "visible ");
}

}  // namespace
}  // namespace flitwen
