/*
 * Checks text helpers on tables of results, with Korean letters and emoji to show that they count
 * characters, not bytes.
 */
#include <gtest/gtest.h>

#include "zel/utils/StringUtil.h"

namespace zel::StringUtil {
namespace {

TEST(StringUtil, EditsText) {
    // Padding adds the whole pad until the length is reached, so two spaces make 4 for a wanted 3,
    // and an empty pad changes nothing. simplace() replaces the first match for each argument in
    // turn and also searches what it has just inserted. The limit of splitClean() counts empty
    // parts: the first 4 are "", a, "" and b, which leaves a and b.
    const std::pair<std::string, const char*> cases[] = {
        {paddingLeft("7", "0", 2), "07"},
        {paddingLeft("123", "0", 2), "123"},
        {paddingLeft("", "  ", 3), "    "},
        {paddingRight("한", ".", 3), "한.."},
        {paddingRight("a", "", 3), "a"},
        {simplace("{1} {0} {0} {2}", 42, "link"), "link 42 {0} {2}"},
        {simplace("{0} {1}", "{1}", 1.5), "1.5 {1}"},
        {trim("\t é x\x01\n"), "é x"},
        {trim("   "), ""},
        {replaceAll("aaa-aa", "aa", "b"), "ba-b"},
        {replaceAll("a한b", "", "-"), "a-한-b"},
        {join(splitClean(",a,,b,c", ",", 4), "|"), "a|b"},
        {join(splitClean("a,b"), "|"), "a,b"},
        {removeWhitespaces(" a\t\u00A0b\u3000\r\n"), "ab"},
        {removeDuplicateCharacters("abcabd한글한😀😁😀"), "abcd한글😀😁"},
    };
    for (const auto& [result, expected] : cases) EXPECT_EQ(result, expected);
    EXPECT_TRUE(isAllSpace(std::nullopt) && isAllSpace(" \v\n") && !isAllSpace(" x"));
}

TEST(StringUtil, FindsPairEmojiAnywhereAndSymbolsOnlyAtTheEnd) {
    // Just one symbol is taken from the end, and a space behind it protects it. A digit with the
    // keycap mark U+20E3 goes wherever it stands, while U+1F900 is not recognized.
    const std::pair<std::string, std::string> cases[] = {
        {"a☀", "a"},  {"☀a", "☀a"}, {"a☀☀", "a☀"},     {"a☀ ", "a☀ "},
        {"x©", "x"},  {"x😀", "x"},  {"1\u20E3x", "x"}, {"\U0001F900", "\U0001F900"},
        {"😀😀 ", " "}, {"😀☀", ""},   {"", ""},
    };
    for (const auto& [text, cleaned] : cases) {
        EXPECT_EQ(removeEmoji(text), cleaned);
        EXPECT_EQ(hasEmoji(text), text != cleaned) << text;
    }
}

}  // namespace
}  // namespace zel::StringUtil
