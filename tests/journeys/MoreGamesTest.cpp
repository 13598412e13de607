#include <set>

#include <gmock/gmock.h>

#include "Journey.h"
#include "app/G.h"
#include "platform/host/Links.h"

namespace test {
namespace {

using platform::BitmapData;
using platform::Rect;
using platform::toInt;
using testing::ElementsAre;
using testing::IsEmpty;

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

// Each link as its address, and nothing else that left the game.
std::vector<std::string> linksIn(const std::vector<std::string>& reports) {
    std::vector<std::string> links;
    for (const std::string& report : reports) {
        if (report.find("://") != std::string::npos) links.push_back(report);
    }
    return links;
}

// The taps of a burst, a frame apart, land on a link while the app is still there, or, on a phone
// that the first of them sent away, once it is back.
TEST_F(MoreGamesTest, OneBurstOfTapsOpensALinkOnce) {
    const struct {
        const char* opener;
        const char* row;
        const char* link;
    } rows[] = {
        {nullptr, "btnRate", "market://details?id=air.A3092.A07.Flitwen"},
        {"btnMores", "btnQuendra", "market://details?id=air.A3092.A00.Quendra"},
    };
    launchToMenu();
    takeReports();
    // The rate button opens only a store that is there.
    platform::Links::i().probe = [] { return true; };
    for (const auto& [opener, row, link] : rows) {
        SCOPED_TRACE(row);
        if (opener) tapAndWait(opener);
        device->tap(row);
        run(1);
        device->tap(row);
        EXPECT_THAT(linksIn(takeReports()), ElementsAre(link));

        device->deactivate();
        pass(5);
        device->activate();
        device->tap(row);
        EXPECT_THAT(linksIn(takeReports()), IsEmpty());

        pass(1);
        device->tap(row);
        EXPECT_THAT(linksIn(takeReports()), ElementsAre(link)) << "a later tap is a new one";
    }
}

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
