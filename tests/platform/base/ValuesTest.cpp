/*
 * Pins down the edge cases of the basic value types: number conversion, UTF-8 and UTF-16, byte
 * order and picture copies that overlap the borders.
 */
#include <gtest/gtest.h>

#include "platform/base/BitmapData.h"
#include "platform/base/Bytes.h"
#include "platform/base/Text.h"

namespace platform {
namespace {

TEST(Numbers, ToIntCutsAndWraps) {
    // Values wrap modulo 2^32 into the signed range: 2719046385 - 4294967296 = -1575920911. 1e300
    // is a multiple of 2^32 and so gives 0, as do NaN and infinity.
    const std::pair<double, int32_t> cases[] = {
        {-1.9, -1}, {2719046385.0, -1575920911}, {4702615389.0, 407648093},
        {1e300, 0}, {NOT_A_NUMBER, 0},           {-INFINITY, 0}};
    for (const auto& [value, expected] : cases) EXPECT_EQ(toInt(value), expected) << value;
}

TEST(Numbers, GoToTextAndBack) {
    EXPECT_EQ(concat(100000.0, ' ', -0.0, ' ', 0.1 + 0.2, ' ', true),
              "100000 0 0.30000000000000004 true");
    const std::pair<const char*, double> cases[] = {{" 12.5\n", 12.5}, {"", 0},
                                                    {"0x1F", 31},      {"+1e3", 1000},
                                                    {"-.5", -0.5},     {"1e999", INFINITY}};
    for (const auto& [text, expected] : cases) EXPECT_EQ(textToNumber(text), expected) << text;
    // textToNumber() wants the whole text to be a number and gives NaN otherwise; leadingNumber()
    // stops at the first character that does not fit.
    for (const char* text : {"12px", "inf", "--1", "0x", "."}) {
        EXPECT_TRUE(std::isnan(textToNumber(text))) << text;
    }
    EXPECT_EQ(leadingNumber("12px"), 12);
}

TEST(Text, ConvertsUtf16AndReplacesWhatIsMalformed) {
    EXPECT_EQ(toUtf16("aä새🐦"), u"aä새🐦");
    EXPECT_EQ(toUtf8(u"aä새🐦"), "aä새🐦");
    // The overlong pair becomes one replacement character, and so does the sequence cut off at the
    // end.
    EXPECT_EQ(toUtf16("\xC0\xAFx\xE2\x82"), u"\uFFFDx\uFFFD");
    EXPECT_EQ(toUtf8(std::u16string{0xD83D, u'x'}), "\uFFFDx");
}

TEST(Bytes, AreBigEndianAndNeverReadPastTheEnd) {
    Bytes bytes;
    ByteWriter(bytes).writeI32(-2);
    ByteWriter(bytes).writeU16(3);
    EXPECT_EQ(bytes, (Bytes{0xFF, 0xFF, 0xFF, 0xFE, 0, 3}));
    ByteReader reader(bytes);
    EXPECT_EQ(reader.readI32(), -2);
    // After the four bytes of the number just the 3 is left, with no text behind it, so the read
    // must throw.
    EXPECT_THROW(reader.readUtf(), EndOfData);
}

TEST(BitmapData, CopiesOnlyWhatLiesInsideBothPictures) {
    BitmapData source(2, 2, true, 0x80FF0000);
    BitmapData target(3, 3, true, 0);
    // The offset between the pictures is (2, -1), so the source pixel (0, 1) lands on (2, 0). The
    // others fall outside the target, and the parts of the rectangle beyond the source are
    // ignored.
    target.copyPixels(source, {-1, 0, 9, 9}, {1, -1});
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(target.getPixel32(x, y), x == 2 && y == 0 ? 0x80FF0000 : 0) << x << ',' << y;
        }
    }
}

}  // namespace
}  // namespace platform
