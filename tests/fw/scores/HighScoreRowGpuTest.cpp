/*
 * Checks how a nickname is made fit to show.
 */
#include <gmock/gmock.h>

#include "fw/scores/HighScoreRowGpu.h"

namespace flitwen {
namespace {

TEST(HighScoreRowGpu, ShowsAStrangersVisibleLineWithoutEmojiAndWithASpace) {
    const std::pair<std::string, std::string> cases[] = {
        {"Kim\nMin-ji", "Kim Min-ji "},
        {"\u202Egnp.exe", "gnp.exe "},
        {"x\U0001F600", "x "},
        // Made only of what shows nothing: as the empty name.
        {"\u3164\u3164\u115F\u2800\uFFFF", " "},
        {"\uFE0F\u0600\uFFFC\u180E", " "},
        {"", " "},
    };
    for (const auto& [nickname, shown] : cases) {
        EXPECT_EQ(HighScoreRowGpu::shownName(nickname), shown) << nickname;
    }
}

TEST(HighScoreRowGpu, CutsAfterWhatShowsAndNeverWithinAPair) {
    // The 300 delete characters have to go before the cut, or it would leave nothing of the word
    // behind them.
    EXPECT_EQ(HighScoreRowGpu::shownName(std::string(300, '\x7F') + "visible"), "visible ");
    const std::string a63(63, 'a');
    // The cut comes at 64 UTF-16 units. After 63 letters the pair of U+20000 would need units 64
    // and 65, so it goes whole; a plain b still fits as the 64th.
    EXPECT_EQ(HighScoreRowGpu::shownName(a63 + "\U00020000b"), a63 + " ");
    EXPECT_EQ(HighScoreRowGpu::shownName(a63 + "b\U00020000"), a63 + "b ");
}

}  // namespace
}  // namespace flitwen
