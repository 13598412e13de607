/*
 * Runs a table of texts through visibleLine() and compares what is left with the expected line,
 * from plain names to control characters, invisible letters and malformed bytes.
 */
#include <gtest/gtest.h>

#include "platform/base/Text.h"

namespace platform {
namespace {

// `why` is printed when a case fails, since the texts themselves may look alike or show nothing.
struct LineCase {
    const char* why;
    std::string text;
    std::string shown;
};

TEST(Text, AVisibleLineLeavesOutWhatWouldHideReorderOrDrawAsABox) {
    // Line breaks turn into one space per character, so "\r\n" gives two, while the other unwanted
    // characters vanish without a gap. The text with the control characters needs its length of 13
    // bytes, because a plain literal would end at the NUL; U+009B counts as two of them. Variation
    // selectors depend on what precedes them: after "c" the first is kept, and the second, which
    // follows a selector, is dropped.
    const std::vector<LineCase> cases = {
        {"kept as typed", "Kim Min-ji", "Kim Min-ji"},
        {"other scripts", "민지 שלום ｱ", "민지 שלום ｱ"},
        {"line breaks part words", "two\r\nlines\u2028three\u0085four", "two  lines three four"},
        {"a right-to-left override", "\u202Egnp.exe", "gnp.exe"},
        {"embeddings, isolates and marks", "\u202Aa\u202C\u2067b\u2069\u200Fc\u061C", "abc"},
        {"C0 controls, DEL and C1 controls",
         std::string("a\0b\x1B[2Jc\x7F"
                     "d\u009Be",
                     13),
         "ab[2Jcde"},
        {"zero-width and format characters", "\u200Bz\u200Cw\u200Dj\u2060\uFEFF\u00ADs", "zwjs"},
        {"tags, which are pairs", "flag\U000E0067\U000E007F", "flag"},
        {"Hangul fillers", "\u115Fa\u1160b\u3164c\uFFA0d", "abcd"},
        {"the braille blank", "\u2800x\u2800", "x"},
        {"noncharacters of every plane",
         "\uFFFE\uFFFFn\uFDD0\uFDEFo\U0001FFFE\U0010FFFF\U000EFFFEk", "nok"},
        {"their neighbours are kept", "\uFDCF\uFDF0\uFFFD\u2801\u3165",
         "\uFDCF\uFDF0\uFFFD\u2801\u3165"},
        {"malformed bytes show as such",
         "a\xC0\xAF"
         "b",
         "a\uFFFDb"},
        {"joiners, inherent vowels, free selectors, the object replacement",
         "j\u034Fv\u17B4\u17B5s\u180B\u180C\u180D\u180E\u180F\uFFFCo", "jvso"},
        {"number signs and the end of an ayah", "\u0600\u0601\u0602\u0603\u0604\u0605\u06DD1", "1"},
        {"a variation selector after a letter or a symbol", "\u2764\uFE0F\u8FBB\U000E0100",
         "\u2764\uFE0F\u8FBB\U000E0100"},
        {"one at the start, after a space, a mark, another selector, or what was left out",
         "\uFE0Fa \uFE0Fb\u0301\uFE0Ec\uFE0E\uFE0Fd\u200B\U000E0100e\n\uFE0F",
         "a b\u0301c\uFE0Ede "},
        {"only fillers", "\u3164\u3164\u3164\u115F", ""},
    };
    for (const LineCase& each : cases) EXPECT_EQ(visibleLine(each.text), each.shown) << each.why;
}

}  // namespace
}  // namespace platform
