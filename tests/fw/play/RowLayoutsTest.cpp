/*
 * Checks how random draws become the places of a row's monsters, and that a row too narrow for
 * them is refused.
 */
#include <gmock/gmock.h>

#include "fw/play/RowLayouts.h"
#include "platform/base/Random.h"
#include "support/TestRun.h"

namespace flitwen {
namespace {

using Numbers = std::vector<double>;

TEST(RowLayouts, TurnsDrawsIntoPlaces) {
    struct Case {
        double width, size;
        Numbers draws, places;
    };
    const test::TestRun run;
    // In the third case the left edges 0 to 292 are free, so 0.5 gives 146. That leaves 0 to 118
    // and 174 to 292, 236 in all, of which 0.25 is 59. The rest of the split range, 87 to 118,
    // goes to the end of the list, so 0.75 of 180 is 135, which is 104 into the second range: 278.
    for (const Case& c : {
             Case{320, 28, {0, 0, 0, 0}, {0, 28, 56, 84}},
             Case{320, 28, {0.999, 0.999, 0.999, 0.999}, {291, 262, 233, 204}},
             Case{320, 28, {0.5, 0.25, 0.75, 0.5}, {146, 59, 278, 212}},
             // The second monster uses up the first range, whose place the last range takes.
             Case{320, 28, {0.125, 0.01, 0.5, 0.6}, {36, 2, 178, 223}},
             Case{768, 56, {0.5, 0.9, 0.1, 0.55, 0.3}, {356, 652, 48, 427, 197}},
         }) {
        size_t next = 0;
        // at() throws once more draws are taken than there are monsters.
        platform::Random::i().script = [&] { return c.draws.at(next++); };
        RowLayouts layouts(c.width, c.size, static_cast<int>(c.draws.size()));
        layouts.updateCachedObstaclePos(7);
        EXPECT_THAT(layouts[7], testing::ElementsAreArray(c.places));
    }
}

TEST(RowLayouts, RefusesARowThatCannotHoldItsMonsters) {
    const test::TestRun run;
    EXPECT_THROW(RowLayouts(60, 28, 3).cacheObstaclePos(), std::logic_error);
}

}  // namespace
}  // namespace flitwen
