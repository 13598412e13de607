#include "PackFixture.h"
#include "platform/classic/Draw.h"
#include "platform/gpu/Engine.h"
#include "platform/host/Window.h"

namespace zel {
namespace {

using platform::BitmapData;

constexpr int SIDE = 256;
constexpr uint32_t BACKGROUND = 0x204060;

// The largest difference in any colour channel of any pixel.
int difference(const BitmapData& a, const BitmapData& b) {
    int largest = 0;
    for (size_t i = 0; i < a.pixels().size(); ++i) {
        for (const int shift : {0, 8, 16}) {
            const auto channel = [&](const BitmapData& picture) {
                return static_cast<int>(picture.pixels()[i] >> shift & 0xFF);
            };
            largest = std::max(largest, std::abs(channel(a) - channel(b)));
        }
    }
    return largest;
}

class RoundTrip : public test::PackFixture {
protected:
    BitmapData drawImport(double magnification, double scale = 1) {
        const platform::Window window(platform::ScreenSize{SIDE, SIDE}, true);
        gpu::Engine engine({}, {0, 0, SIDE, SIDE});
        engine.stage().color = BACKGROUND;
        game.magnification = magnification;
        const gpu::SpritePtr scene = game.instantiateSymbol("Scene");
        scene->setScale(scale);
        engine.stage().addChild(scene);
        BitmapData drawn(SIDE, SIDE);
        engine.stage().drawToBitmapData(drawn);
        return drawn;
    }
};

TEST_F(RoundTrip, ASymbolLooksTheSameAfterExportLoadAndImport) {
    test::addPicture(symbol, "back", {2, 2}, test::picture("back", 15, 13));
    test::addMember<classic::Bitmap>(symbol, "bare", {10, 8}, test::picture("coin", 9, 9));
    test::addPicture(symbol, "turned", {40, 14}, test::picture("wing", 12, 6), {-4, -2})
        .setRotationDegrees(90);
    // Bitmap fonts advance by whole pixels, as this face does at the exported size.
    test::addText(symbol, "score", {2, 30}, "Flit 42",
                  {.font = "Liberation Mono", .size = 10, .color = 0xFFCC00});
    author.exportSymbolObject(symbol, "Scene", 2, nullptr, {"score"}, {"Flit 0123456789"});
    flushAndLoad();

    // Blending the edges of the letters may round either way.
    constexpr int TOLERANCE = 2;
    BitmapData source(SIDE, SIDE, false, BACKGROUND);
    classic::draw(source, symbol);
    EXPECT_LE(difference(drawImport(1), source), TOLERANCE);

    BitmapData doubled(SIDE, SIDE, false, BACKGROUND);
    classic::draw(doubled, source, platform::Matrix::scaling(2, 2));
    EXPECT_LE(difference(drawImport(2), doubled), TOLERANCE);
}

TEST_F(RoundTrip, ASymbolWithAGridKeepsItsCornersWhenItIsScaled) {
    const platform::Rect grid{3, 2, 6, 5};
    const auto picture = test::picture("panel", 13, 11);
    test::addPicture(symbol, "panel", {}, picture);
    symbol.setScale9Grid(grid);
    author.exportSymbolObject(symbol, "Scene", 1);
    flushAndLoad();

    const BitmapData drawn = drawImport(1, 5);
    EXPECT_EQ(drawn.getPixel32(2, 1), picture->getPixel32(2, 1));
    EXPECT_EQ(drawn.getPixel32(5 * 13 - 4, 5 * 11 - 4), picture->getPixel32(9, 7));
    EXPECT_EQ(drawn.getPixel32(8, 1), picture->getPixel32(3, 1)) << "the top edge stretches";
}

}  // namespace
}  // namespace zel
