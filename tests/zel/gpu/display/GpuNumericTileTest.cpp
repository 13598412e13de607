#include <gmock/gmock.h>

#include "support/AllocationCounter.h"
#include "support/TestRun.h"
#include "zel/gpu/display/GpuNumericTile.h"

namespace zel {
namespace {

using platform::Rect;
using testing::ElementsAre;
using Tile = GpuNumericTile;

// The second '@' overrules the first; the sheet has no glyph for '*' or '/'.
constexpr Tile::Special SPECIALS[] = {{u'@', 0}, {u'@', 10}, {u'*', 11}, {u'/', 12}, {u'€', 10}};

class GpuNumericTileTest : public testing::Test {
protected:
    // Digits of 10 by 20, and a coin of 16 by 10.
    GpuNumericTileTest() {
        for (int i = 0; i < 10; ++i) source.initFromArray({gpu::Texture::empty(10, 20)});
        source.initFromArray({gpu::Texture::empty(16, 10), nullptr});
        tile.init(source, gpu::Smoothing::none, 2);
    }

    std::vector<ptrdiff_t> glyphs() const {
        std::vector<ptrdiff_t> shown;
        for (const auto& image : tile.bmps) {
            if (!image->visible()) continue;
            const auto& all = source.textures;
            shown.push_back(std::ranges::find(all, image->texture()) - all.begin());
        }
        return shown;
    }

    std::vector<Rect> boxes() const {
        std::vector<Rect> all;
        for (const auto& image : tile.bmps) all.push_back(image->bounds());
        return all;
    }

    test::TestRun run;
    GpuNumericTileSource source;
    Tile tile{1000};
};

TEST_F(GpuNumericTileTest, ShowsTheCharactersThatHaveGlyphsAndHidesTheSurplus) {
    tile.renderIntStr("@1x*/2€", SPECIALS);
    EXPECT_THAT(glyphs(), ElementsAre(10, 1, 2, 10));
    EXPECT_EQ(tile.text(), "@12€");

    tile.renderInt(-7);
    EXPECT_THAT(glyphs(), ElementsAre(7));
    EXPECT_EQ(tile.numChildren(), 4);

    tile.renderIntStr("@");
    tile.positionAlignScaled(0, 0, 50, 50, Tile::VALIGN_TOP, Tile::HALIGN_RIGHT, 2);
    EXPECT_EQ(tile.text(), "");
    EXPECT_EQ(tile.getWidth(), 0);
}

TEST_F(GpuNumericTileTest, UnscaledLayoutAlignsByTheFirstGlyphOrByEach) {
    tile.renderIntStr("@5", SPECIALS);
    tile.positionAlignUnscaled(100, 10, 200, 60, Tile::VALIGN_CENTER, Tile::HALIGN_CENTER, 4,
                               Tile::VALIGN_TOP, 2);
    EXPECT_THAT(boxes(), ElementsAre(Rect{172, 30, 32, 20}, Rect{208, 30, 20, 40}));
    EXPECT_EQ(tile.getWidth(), 56);

    tile.positionAlignUnscaled(0, 0, 100, 60, Tile::VALIGN_CENTER, Tile::HALIGN_RIGHT, 4,
                               Tile::VALIGN_BOTTOM);
    EXPECT_THAT(boxes(), ElementsAre(Rect{70, 50, 16, 10}, Rect{90, 40, 10, 20}));
}

TEST_F(GpuNumericTileTest, ScaledLayoutsFillTheBox) {
    tile.renderIntStr("@5", SPECIALS);
    tile.positionAlignScaled(0, 0, 15, 100, Tile::VALIGN_BOTTOM, Tile::HALIGN_LEFT, 4);
    EXPECT_THAT(boxes(), ElementsAre(Rect{0, 95, 8, 5}, Rect{10, 95, 5, 10}));

    tile.positionAlignScaled(0, 0, 200, 60, Tile::VALIGN_TOP, Tile::HALIGN_RIGHT, 4,
                             Tile::VALIGN_CENTER);
    EXPECT_THAT(boxes(), ElementsAre(Rect{110, 15, 48, 30}, Rect{170, 0, 30, 60}));

    tile.positionAlignScaledForceHeight(0, 5, 200, 40, Tile::VALIGN_TOP, Tile::HALIGN_LEFT, 4);
    EXPECT_THAT(boxes(), ElementsAre(Rect{0, 5, 64, 40}, Rect{68, 5, 20, 40}));
}

TEST_F(GpuNumericTileTest, CountingAllocatesNothingOnceThereAreEnoughImages) {
    tile.renderInt(INT32_MAX);
    const test::AllocationCounter allocations;
    for (const int number : {0, 999, 1000, 123456, INT32_MIN, 999}) {
        tile.renderInt(number);
        tile.positionAlignScaled(0, 0, 200, 60, Tile::VALIGN_CENTER, Tile::HALIGN_CENTER, 2);
    }
    tile.renderIntStr("@12345", SPECIALS);
    EXPECT_EQ(allocations.count(), 0);
}

}  // namespace
}  // namespace zel
