#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "Journey.h"
#include "app/G.h"
#include "app/Main.h"
#include "platform/host/Files.h"
#include "servers/LocalServer.h"

namespace test {
namespace {

using platform::concat;
using testing::IsEmpty;

constexpr int SECOND = 60;

// Pictures that the design lets stand off the grid, by the end of their path, and why. Pictures
// that turn (the bird in flight, the reward popup's rays) and pictures in a tween or a fade are
// left out by the rule itself. So are three sizes: 1280x1920 borrows the 640x960 pack at twice its
// size, and the 750x1334 and 1242x2208 stages stretch the art, so none is a whole number of device
// pixels to a texel. The house ad's box may scale its picture, but at these sizes it lands whole.
const std::map<std::string, std::string, std::less<>> EXCEPTIONS = {
    {"stateMainGpu/dcGauge", "its width is the refill's progress"},
};

bool isWhole(double value) {
    return value == std::floor(value);
}

bool isExcepted(const std::string& path) {
    return std::ranges::any_of(EXCEPTIONS, [&](const auto& exception) {
        return path == exception.first || path.ends_with("/" + exception.first);
    });
}

// Off the grid: not on whole device pixels, not a whole number of them to a texel, or smoothed
// while magnified, which blends the edges of its texels.
bool isOffGrid(const drive::Node& node) {
    const platform::Rect& drawn = *node.pixels;
    const double acrossEach = std::fabs(drawn.width) / node.texels->x;
    const double downEach = std::fabs(drawn.height) / node.texels->y;
    const bool onPixels =
        isWhole(drawn.x) && isWhole(drawn.y) && isWhole(drawn.width) && isWhole(drawn.height);
    const bool wholeSquares =
        acrossEach >= 1 && downEach >= 1 && isWhole(acrossEach) && isWhole(downEach);
    const bool blends = node.smoothed && (acrossEach > 1 || downEach > 1);
    return !onPixels || !wholeSquares || blends;
}

// The pixels of the area that differ from the first of their square of `side` by `side`, the
// squares counted from the area's corner: none where each texel is a whole square.
int unevenPixels(const platform::BitmapData& screen, const platform::Rect& area, int side) {
    int uneven = 0;
    for (int y = platform::toInt(area.y); y < area.bottom(); ++y) {
        for (int x = platform::toInt(area.x); x < area.right(); ++x) {
            const int cornerX = x - (x - platform::toInt(area.x)) % side;
            const int cornerY = y - (y - platform::toInt(area.y)) % side;
            uneven += screen.getPixel32(x, y) != screen.getPixel32(cornerX, cornerY);
        }
    }
    return uneven;
}

class PixelsTest : public Journey {
protected:
    PixelsTest() { options.settingsFile = server.settings.file(); }

    static flitwen::G& g() { return flitwen::G::i(); }

    // Every picture of the GPU list at rest that is off the grid, with where it was drawn.
    std::vector<std::string> offGrid() {
        std::vector<std::string> found;
        for (const drive::Node& node : device->tree()) {
            if (!node.pixels || node.moving || node.alpha == 0 || isExcepted(node.path)) continue;
            if (!isOffGrid(node)) continue;
            const platform::Rect& drawn = *node.pixels;
            found.push_back(concat(node.path, " (", node.picture.value_or("?"), ") at ", drawn.x,
                                   ", ", drawn.y, ", ", drawn.width, " x ", drawn.height, " for ",
                                   node.texels->x, " x ", node.texels->y,
                                   node.smoothed ? ", smoothed" : ""));
        }
        return found;
    }

    void expectOnGrid(std::string_view screen) {
        EXPECT_THAT(offGrid(), IsEmpty()) << screen;
        ++screens;
    }

    void launchOnline() {
        launch();
        while (!g().houseAd) device->step();
        ASSERT_TRUE(device->settle());
        stepUntilGone("launch");
        run(SECOND);
    }

    // The screens of a first launch, as a new player sees them.
    void walkFirstLaunch() {
        if (device) device->close();
        device.reset();
        for (const char* data : {"storage", "documents"}) platform::Files::remove(folder / data);
        launchOnline();
        expectOnGrid("menu");
        g().needToUpdate = true;
        g().main->checkAskVersionUpdate();
        run(SECOND / 2);
        expectOnGrid("update question");
        tapAndWait("stateAskVersionUpdateGpu/btnCancel");

        device->tap("stateMainGpu/btnStart");
        run(SECOND / 2);
        for (const char* letter : {"btnW", "btnR", "btnE", "btnN"}) {
            device->tap(concat("stateKeyboardGpu/", letter));
        }
        expectOnGrid("name dialog");
        device->tap("stateAskNameGpu/btnOK");
        run(SECOND);
        expectOnGrid("ready");

        device->setCollisions(false);
        for (int flap = 0; flap < 8; ++flap) {
            device->key(flap % 2 ? platform::KeyCode::RIGHT : platform::KeyCode::LEFT);
            run(SECOND / 4);
        }
        expectOnGrid("flight");
        device->tap("btnPauseHitArea");
        run(SECOND / 2);
        expectOnGrid("pause");
        device->tap("statePauseGpu/btnResume");
        run(SECOND / 6);
        expectOnGrid("countdown");
        run(4 * SECOND);
        fall();
        stepUntilShown("stateGameOverGpu");
        device->settle();
        run(3 * SECOND);
        expectOnGrid("game over");

        device->tap("stateGameOverGpu/btnFreeCoins");
        run(SECOND);
        expectOnGrid("video");
        stepUntilShown("stateGetGpu");
        run(SECOND);
        expectOnGrid("reward");
        device->tap("stateGetGpu/bg");
        run(SECOND / 2);
        tapAndWait("stateGameOverGpu/btnMenuHitArea");
        expectOnGrid("menu with a name");
    }

    void walkMenus() {
        tapAndWait("stateMainGpu/tbxNameHitArea");
        expectOnGrid("rename");
        tapAndWait("stateAskNameGpu/btnCancel");
        tapAndWait("stateMainGpu/btnScore");
        device->settle();
        run(SECOND);
        expectOnGrid("scores");
        tapAndWait("stateGameOverGpu/btnBackHitArea");

        tapAndWait("stateMainGpu/btnShop");
        expectOnGrid("shop, birds");
        tapAndWait("tapNests");
        expectOnGrid("shop, nests");
        tapAndWait("tapDoubleCoins");
        expectOnGrid("shop, double coins");
        tapAndWait("stateShopGpu/btnBackHitArea");

        tapAndWait("stateMainGpu/btnMores");
        expectOnGrid("more games");
        tapAndWait("stateMoresGpu/btnBackHitArea");
        tapAndWait("msgHelpDoubleCoinHitArea");
        expectOnGrid("double-coin help");
    }

    // The next launch shows the house ad that the first fetched; the last cannot save.
    void walkLaterLaunches() {
        launchOnline();
        ASSERT_TRUE(isShown("houseAd"));
        expectOnGrid("house ad");

        const std::string obstacle = folder / "storage/flitwen.savtmp";
        platform::Files::write(obstacle + "/file", {});
        launchOnline();
        stepUntilShown("saveError");
        expectOnGrid("save error");
        platform::Files::remove(obstacle);
    }

    LocalServer server;
    int screens = 0;
};

TEST_F(PixelsTest, EveryPictureAtRestIsDrawnOnWholeDevicePixelsPerTexel) {
    for (const auto& [width, height] : {std::pair{640, 960}, {960, 1704}, {1536, 2048}}) {
        SCOPED_TRACE(concat(width, 'x', height));
        options.screen = {width, height};
        screens = 0;
        walkFirstLaunch();
        walkMenus();
        walkLaterLaunches();
        EXPECT_EQ(screens, 20);
    }
}

TEST_F(PixelsTest, ANestInTheShopShowsEachTexelAsAWholeSquare) {
    for (const auto& [width, height] : {std::pair{640, 960}, {1536, 2048}}) {
        SCOPED_TRACE(concat(width, 'x', height));
        options.settingsFile = offline.file();
        options.screen = {width, height};
        launchToMenu();
        tapAndWait("stateMainGpu/btnShop");
        tapAndWait("tapNests");
        device->step(1, 0);
        const int texel = platform::toInt(g().STAGE_SCALE * g().SCALE);
        for (const char* nest : {"NestItem_0/itemBmp", "NestItem_1/itemBmp"}) {
            const platform::Rect drawn = device->node(nest).pixels.value();
            EXPECT_EQ(drawn.width, 70 * texel) << nest;
            EXPECT_EQ(unevenPixels(device->shot(), drawn, texel), 0) << nest;
        }
    }
}

TEST_F(PixelsTest, TheTitleBobsByWholePixelsOfItsArt) {
    for (const auto& [width, height] : {std::pair{640, 960}, {960, 1704}, {1536, 2048}}) {
        SCOPED_TRACE(concat(width, 'x', height));
        options.settingsFile = offline.file();
        options.screen = {width, height};
        launchToMenu();
        const int texel = platform::toInt(g().STAGE_SCALE * g().SCALE);
        const double ground = device->node("clouds0/bg").pixels.value().y;
        std::set<double> heights;
        for (int frame = 0; frame < SECOND; ++frame) {
            const drive::Node title = device->node("stateMainGpu/msgTitle");
            ASSERT_TRUE(title.moving);
            const double y = title.pixels.value().y;
            EXPECT_EQ(std::fmod(y - ground, texel), 0) << "frame " << frame << " at " << y;
            heights.insert(y);
            stepFrame();
        }
        EXPECT_GT(heights.size(), 2u);
    }
}

}  // namespace
}  // namespace test
