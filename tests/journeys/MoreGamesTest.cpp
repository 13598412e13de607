#include <set>

#include "Journey.h"
#include "app/G.h"

namespace test {
namespace {

using platform::BitmapData;
using platform::Rect;
using platform::toInt;

// The menus show fewer than 50 colours; smoothing that blends art pixels makes thousands.
constexpr size_t MOST_COLOURS = 256;

const char* const PICTURES[] = {"btnQuendra/mores_quendra", "btnLikeUs/mores_facebook",
                                "btnFollowUs/mores_twitter"};

size_t distinctColours(const BitmapData& picture) {
    const auto pixels = picture.pixels();
    return std::set<uint32_t>(pixels.begin(), pixels.end()).size();
}

// The pixels of the area that differ from the first of their square of `side` by `side`, the
// squares counted from the area's corner: none where each art pixel is a whole square.
int unevenPixels(const BitmapData& screen, const Rect& area, int side) {
    int uneven = 0;
    for (int y = toInt(area.y); y < area.bottom(); ++y) {
        for (int x = toInt(area.x); x < area.right(); ++x) {
            const int cornerX = x - (x - toInt(area.x)) % side;
            const int cornerY = y - (y - toInt(area.y)) % side;
            uneven += screen.getPixel32(x, y) != screen.getPixel32(cornerX, cornerY);
        }
    }
    return uneven;
}

bool onGrid(const Rect& area, int side) {
    for (const double length : {area.x, area.y, area.width, area.height}) {
        if (length != toInt(length) || toInt(length) % side != 0) return false;
    }
    return true;
}

using MoreGamesTest = Journey;

TEST_F(MoreGamesTest, ThePicturesShowEveryArtPixelAsAWholeSquareOfTheScreen) {
    // Each of the four scales, the odd one too.
    for (const auto& [width, height] :
         {std::pair{320, 480}, {640, 960}, {960, 1704}, {1536, 2048}}) {
        SCOPED_TRACE(platform::concat(width, 'x', height));
        options.screen = {width, height};
        launchToMenu();
        tapAndWait("btnMores");
        device->step(1, 0);
        const BitmapData screen = device->shot();
        const flitwen::G& g = flitwen::G::i();
        const int artPixel = toInt(g.STAGE_SCALE * g.SCALE);

        EXPECT_LE(distinctColours(screen), MOST_COLOURS);
        for (const char* path : PICTURES) {
            const Rect shown = device->node(path).rect;
            EXPECT_TRUE(onGrid(shown, artPixel)) << path;
            EXPECT_EQ(unevenPixels(screen, shown, artPixel), 0) << path;
        }
    }
}

}  // namespace
}  // namespace test
