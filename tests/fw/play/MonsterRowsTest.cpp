/*
 * Runs the monster rows without a game around them and reads the result back from the positions of
 * the visible images. climb() raises the camera and collects the rows it meets, whose distances
 * and places the tests then measure; the tests of touching and blinking set positions and textures
 * by hand. A test that needs another screen calls useScreen() before startGame(), so that the rows
 * are built for it.
 */
#include <map>
#include <set>

#include "PlayParts.h"
#include "fw/play/MonsterRows.h"
#include "platform/base/Random.h"

namespace flitwen {
namespace {

// The left edges of the monsters by the y of their row, lowest row first.
using Rows = std::map<double, std::set<double>, std::greater<>>;

class MonsterRowsTest : public test::PlayParts {
protected:
    // A second call destroys the earlier rows, and with them whatever a test still refers to in
    // them.
    MonsterRows& startGame() {
        monsters.emplace(world, 30 * g.SCALE);
        monsters->setup();
        monsters->setupObstacles();
        return *monsters;
    }

    Rows rowsAlive() const {
        Rows rows;
        for (const gpu::ImagePtr& each : monsters->visibles()) rows[each->y()].insert(each->x());
        return rows;
    }

    // Raises the camera at a flap's pace, and gives every row that there was on the way.
    Rows climb(size_t count) {
        Rows seen;
        // The step has to stay small against the distance of the rows, or one could come and go
        // between two looks and be missing from the result.
        for (double worldY = 0; seen.size() < count; worldY += 5 * g.SCALE) {
            monsters->updateObstacles(worldY);
            const Rows alive = rowsAlive();
            EXPECT_LE(alive.size(), 6u);
            // The first row has the greatest y, so it is the lowest. Adding worldY gives its place
            // on the screen, where it may not lie below the bottom edge.
            EXPECT_LE(alive.begin()->first + worldY, g.VIEWPORT_HEIGHT);
            seen.insert(alive.begin(), alive.end());
        }
        return seen;
    }

    std::optional<MonsterRows> monsters;
};

TEST_F(MonsterRowsTest, RowsComeCloserInThreeStepsAndANewGameStartsWide) {
    useScreen(640, 1136);
    startGame();
    for (int game = 0; game < 2; ++game) {
        ASSERT_EQ(rowsAlive().size(), 5u);
        // The leading 0 makes y[row] the height of the row with that number, counted from 1.
        std::vector<double> y{0};
        for (const auto& row : climb(130)) y.push_back(row.first);

        EXPECT_EQ(y[1], 252);
        // Both ends of each step are checked: rows 2 and 50 are 260 from the row before, rows 51
        // and 75 are 252, and so on.
        const std::pair<size_t, double> distances[] = {{2, 260},   {50, 260}, {51, 252},
                                                       {75, 252},  {76, 244}, {100, 244},
                                                       {101, 236}, {130, 236}};
        for (const auto& [row, distance] : distances)
            EXPECT_EQ(y[row - 1] - y[row], distance) << row;
        // Starts the second game on the same object, which must return from a distance of 236 to
        // 260.
        monsters->setupObstacles();
    }
}

TEST_F(MonsterRowsTest, EveryRowFitsTheScreenWithoutOverlap) {
    struct Case {
        double width, height, size;
        size_t fewest;
        double shareOfFewest;
    };
    for (const Case& c : {Case{320, 480, 28, 3, 0.41}, Case{768, 1024, 56, 4, 0.5}}) {
        useScreen(c.width, c.height);
        startGame();
        std::map<size_t, int> rowsByCount;
        for (const auto& [y, edges] : climb(1000)) {
            ++rowsByCount[edges.size()];
            double free = 0;
            // The set gives the edges from left to right, so free is the right edge of the monster
            // before.
            for (const double x : edges) {
                ASSERT_GE(x, free) << y;
                free = x + c.size;
            }
            ASSERT_LE(free, c.width) << y;
        }
        EXPECT_EQ(rowsByCount[c.fewest] + rowsByCount[c.fewest + 1], 1000);
        EXPECT_NEAR(rowsByCount[c.fewest] / 1000.0, c.shareOfFewest, 0.04);
    }
}

TEST_F(MonsterRowsTest, ABirdTouchesWithinTwentySixPixelsOfArt) {
    useScreen(640, 960);
    const auto& shown = startGame().visibles();
    gpu::Image* monster = shown[0].get();
    // Far outside the screen, so that no other monster is in reach of the points tried.
    monster->setPosition(1000, 5000);

    struct Case {
        double dx, dy;
        bool touches;
    };
    // The offsets count from (1028, 5028) and the limit is 52, itself excluded: (-36, 36) is 50.9
    // away and touches, (-38, 38) is 53.7 away and does not.
    for (const Case& c :
         {Case{0, 0, true}, Case{52, 0, false}, Case{51.99, 0, true}, Case{0, -52, false},
          Case{0, -51.99, true}, Case{-36, 36, true}, Case{-38, 38, false}}) {
        EXPECT_EQ(monsters->findTouched({1028 + c.dx, 5028 + c.dy}), c.touches ? monster : nullptr)
            << c.dx << ", " << c.dy;
    }

    shown[3]->setPosition(1040, 5000);
    EXPECT_EQ(monsters->findTouched({1028, 5028}), shown[3].get()) << "the later one, if farther";
}

TEST_F(MonsterRowsTest, AMonsterBlinksFromItsSecondSwitchUnlessItWasHit) {
    const MonsterResourceGpu& faces = *g.monsterResourceGpu;
    // Open for 2 s, closed for 0.35 s.
    platform::Random::i().script = [] { return 0.5; };
    MonsterAnimationGpu eyes(std::make_shared<gpu::Image>(faces.bdNormal));

    // The update of 2.5 s passes the first switch, which shows nothing. The next 2 s count from
    // that update and must be exceeded: after exactly 2 the eyes are open, 0.01 later they close.
    // After 0.34 of the 0.35 s they are still closed.
    const std::pair<double, gpu::TexturePtr> story[] = {{2.5, faces.bdNormal},
                                                        {2, faces.bdNormal},
                                                        {0.01, faces.bdEyeClosed},
                                                        {0.34, faces.bdEyeClosed},
                                                        {0.02, faces.bdNormal}};
    for (const auto& [seconds, face] : story) {
        eyes.update(seconds);
        EXPECT_EQ(eyes.bmp->texture(), face) << seconds;
    }

    eyes.bmp->setTexture(faces.bdHit);
    eyes.update(5);
    EXPECT_EQ(eyes.bmp->texture(), faces.bdHit);
}

}  // namespace
}  // namespace flitwen
