/*
 * Checks that the score is the lines times the multiplier plus a bonus for each full ten, with the
 * fraction dropped.
 */
#include "PlayParts.h"
#include "fw/play/Score.h"

namespace flitwen {
namespace {

using ScoreTest = test::PlayParts;

TEST_F(ScoreTest, MultipliesTheLinesAndAddsABonusForEveryTen) {
    struct Case {
        int lines;
        double multiplier;
        int bonus, score;
    };
    Score score;
    // 15 lines at 1.5 make 22.5 and one ten adds 3, so 25.5 becomes 25; 129 at 16 make 2064 and
    // twelve tens add 564.
    for (const Case& c : {Case{9, 1, 1, 9}, Case{10, 1, 1, 11}, Case{15, 1.5, 3, 25},
                          Case{1, 2.5, 3, 2}, Case{129, 16, 47, 2628}}) {
        g.scoreMultiplierSecret.setValue(c.multiplier);
        g.distanceBonusSecret.setValue(c.bonus);
        score.reset();
        for (int line = 0; line < c.lines; ++line) score.addPoint();
        EXPECT_EQ(score.raw(), c.lines);
        EXPECT_EQ(score.value(), c.score) << c.lines;
    }
}

}  // namespace
}  // namespace flitwen
