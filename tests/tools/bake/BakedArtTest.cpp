/*
 * Compares the application folder that the build baked with the sources it was baked from. The
 * sources are read with the bake's own classes, the results through the pack managers, text engine
 * and built-in symbols that the game uses. Layouts are checked member by member, and pictures and
 * fonts pixel by pixel at each scale. Some tests look at the sources alone, such as the palette
 * and the alphabet. Pixel loops count what is wrong and check the count, so that one bad picture
 * gives one failure rather than thousands.
 */
#include <algorithm>
#include <set>
#include <sstream>

#include "BakedApp.h"
#include "app/BuiltInArt.h"
#include "app/ImageOptionsGpu.h"
#include "bake/art/Artwork.h"
#include "bake/art/PixelArt.h"
#include "bake/layout/LayoutFile.h"
#include "bake/source/SourceFiles.h"
#include "platform/classic/Bitmap.h"
#include "platform/classic/TextLayout.h"
#include "platform/gpu/BitmapFontRegistry.h"
#include "platform/gpu/Image.h"
#include "platform/gpu/TextField.h"
#include "platform/gpu/TexturePage.h"
#include "platform/host/Files.h"

namespace {

using flitwen::AssetProfiles;
using platform::BitmapData;
using platform::Matrix;
using platform::Rect;
using platform::toInt;

// BakedApp has pointed the device at the baked folder by the time `artwork` reads the sources.
class BakedArt : public BakedApp {
protected:
    // Loading goes on in pieces, with a frame between them. A failed ASSERT only leaves this
    // method, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void load(zel::GpuPackManager& pm) {
        pm.loadStart();
        while (pm.loadProcess()) run.step();
        ASSERT_FALSE(pm.loadingError()) << pm.loadingError()->what();
    }

    const bake::Artwork artwork{test::sourcePath("assets/art")};
};

// Layouts are written at scale 1: a box at 10, 20 of 30 by 40 must be found at 20, 40 with 60 by
// 80 when the scale is 2.
void expectImported(const gpu::DisplayObject& object, const bake::Member& member, double scale) {
    const Rect expected = Matrix::scaling(scale, scale).apply(member.box);
    EXPECT_NEAR(object.bounds().x, expected.x, 1e-6);
    EXPECT_NEAR(object.bounds().y, expected.y, 1e-6);
    EXPECT_NEAR(object.width(), expected.width, 1e-6);
    EXPECT_NEAR(object.height(), expected.height, 1e-6);
    EXPECT_EQ(object.name(), member.name);
    EXPECT_EQ(object.alpha(), member.alpha);

    if (const auto* text = std::get_if<bake::Text>(&member.content)) {
        // The cast to a reference throws when the object is no text field, which fails the test.
        const auto& field = dynamic_cast<const gpu::TextField&>(object);
        EXPECT_EQ(field.text(), text->content);
        const auto font = gpu::BitmapFontRegistry::i().find(field.fontName());
        // The registry must know the font exactly when the source asks for bitmap text. The size
        // comes from that font, or else from the field; either way, 12 in the source is 24 at
        // scale 2.
        ASSERT_EQ(font != nullptr, text->bitmap);
        EXPECT_EQ(font ? font->size : field.fontSize(), text->size * scale);
    } else {
        // The export keeps a picture at the size of its last use, which must not spoil the others.
        const BitmapData& picture = *std::get<platform::BitmapDataPtr>(member.content);
        if (picture.className.starts_with("fill_")) return;
        // Pictures in this table may be stored at a scale of their own. Their place and size on
        // the stage were checked above.
        if (flitwen::ImageOptionsGpu::table().contains(picture.className)) return;
        const auto& texture = *dynamic_cast<const gpu::Image&>(object).texture();
        EXPECT_EQ(texture.width(), picture.width()) << picture.className;
        EXPECT_EQ(texture.height(), picture.height()) << picture.className;
    }
}

TEST_F(BakedArt, EveryProfileImportsEverySymbolAsItsLayoutPlacesIt) {
    std::vector<bake::LayoutFile> sources;
    for (const auto* folder : {"assets/layouts/screens", "assets/layouts/items"}) {
        for (const auto& file : bake::filesBelow(test::sourcePath(folder), ".toml")) {
            sources.push_back(bake::LayoutFile::load(file, artwork));
        }
    }
    // With no sources, the loops below would pass without checking anything.
    ASSERT_FALSE(sources.empty());

    AssetProfiles profiles;
    for (const auto& [pm, scale, shape] : profiles.all) {
        // Or one profile's fonts would stand in for those that another lacks.
        gpu::BitmapFontRegistry::i() = {};
        ASSERT_NO_FATAL_FAILURE(load(*pm));

        for (const bake::LayoutFile& source : sources) {
            // A source can place its members differently for each shape of screen, so the layout
            // is chosen by the profile.
            const bake::Layout& layout = source.on(shape);
            const auto symbol = pm->instantiateSymbol(source.symbolName());
            // Both lists are walked with one index below, so their lengths must agree first.
            ASSERT_EQ(symbol->children().size(), layout.size()) << source.symbolName();
            for (size_t i = 0; i < layout.size(); ++i) {
                SCOPED_TRACE(platform::concat(pm->profile().symbolPackPath, ' ',
                                              source.symbolName(), " member ", i));
                expectImported(*symbol->children()[i], layout[i], scale);
            }
        }
    }
}

// Pictures stored at a share of their boxes are shown at that size, smoothed, and must be stored as
// drawn: any resampling would blend their pixels.
TEST_F(BakedArt, PicturesStoredSmallerThanTheirBoxesAreTheArtAtTheProfilesScale) {
    AssetProfiles profiles;
    int stored = 0;
    for (const auto& [pm, scale, shape] : profiles.all) {
        ASSERT_NO_FATAL_FAILURE(load(*pm));
        for (const auto& [name, options] : flitwen::ImageOptionsGpu::table()) {
            // Leaves the entries that are stored at a fixed share of their box.
            if (options.scale == 1 || options.scaleBasedOnBitmapData) continue;
            SCOPED_TRACE(platform::concat(pm->profile().imagePackPath, ' ', name));
            const auto texture = pm->getTexture(name);
            // Each source pixel becomes a square block: at scale 2, a picture of 10 by 8 is
            // expected as 20 by 16.
            const BitmapData expected = *bake::magnify(*artwork.library().find(name), toInt(scale));
            ASSERT_EQ(texture->width(), expected.width());
            ASSERT_EQ(texture->height(), expected.height());
            // A page can hold several textures, so the picture's pixels are read from the corner
            // of its region on.
            const BitmapData& page = texture->page().pixels();
            const Rect region = texture->region();
            int wrong = 0;
            for (int y = 0; y < expected.height(); ++y) {
                for (int x = 0; x < expected.width(); ++x) {
                    wrong += page.getPixel32(toInt(region.x) + x, toInt(region.y) + y) !=
                             expected.getPixel32(x, y);
                }
            }
            EXPECT_EQ(wrong, 0);
            ++stored;
        }
    }
    // Adds up over all profiles, so the test fails when entries drop out of the table or are
    // skipped by the condition above.
    EXPECT_EQ(stored, 6 * 5);
}

// Draws one letter with the device's text engine and counts the pixels that differ from the sheet.
int wrongPixels(const bake::FontFace& face, char16_t letter, int factor) {
    // at() throws for a letter that the face lacks.
    const bake::FontFace::Glyph& glyph = face.glyphs.at(letter);
    const classic::TextLayout text(platform::toUtf8({&letter, 1}),
                                   {.font = face.name, .size = face.size * factor});
    // Starts fully transparent, and is as large as the letter's cell in the sheet times the
    // factor. The layout must report just these bounds.
    BitmapData drawn(glyph.advance * factor, face.lineHeight * factor, true, 0);
    EXPECT_EQ(text.bounds(), drawn.rect());
    text.draw(drawn, {});

    int wrong = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            // The division maps a drawn pixel back to the sheet: at factor 3, columns 0 to 2 come
            // from column 0 and columns 3 to 5 from column 1. A glyph without pixels must draw
            // nothing.
            const bool ink = glyph.pixels && glyph.pixels->getPixel32(x / factor, y / factor) != 0;
            // Only opaque black and full transparency are right, so a smoothed edge counts as
            // wrong too.
            wrong += drawn.getPixel32(x, y) != (ink ? 0xFF000000 : 0);
        }
    }
    return wrong;
}

TEST_F(BakedArt, TheFontsDrawTheirSheetsPixelForPixel) {
    ASSERT_FALSE(artwork.faces().empty());
    for (const bake::FontFace& face : artwork.faces()) {
        // Painted faces are left out, as the comparison knows only black ink.
        if (face.painted) continue;
        for (const auto& [letter, glyph] : face.glyphs) {
            for (const int factor : {1, 2, 3, 4}) {
                SCOPED_TRACE(platform::concat(face.name, " code ", int{letter}, " at ", factor));
                ASSERT_EQ(wrongPixels(face, letter, factor), 0);
            }
        }
    }
}

// The letters of European names: the Latin-1 supplement from À on, and Latin Extended-A.
TEST_F(BakedArt, BothFacesHaveEveryAccentedLatinLetter) {
    // Both ends are included, which makes 0x17F - 0xC0 + 1 = 192 codes for each face.
    constexpr char16_t FIRST = u'\u00C0';
    constexpr char16_t LAST = u'\u017F';
    for (const char* name : {"Flitwen Pixel", "Flitwen Bold"}) {
        const auto face = std::ranges::find(artwork.faces(), name, &bake::FontFace::name);
        // Must stop here when the face is missing, because the loop reads through the iterator.
        ASSERT_NE(face, artwork.faces().end()) << name;
        for (char16_t letter = FIRST; letter <= LAST; ++letter) {
            EXPECT_TRUE(face->glyphs.contains(letter)) << name << " lacks code " << int{letter};
        }
    }
}

TEST_F(BakedArt, EveryPictureKeepsToThePalette) {
    std::set<uint32_t> palette;
    const std::string file = platform::Files::readText(test::sourcePath("assets/art/palette.gpl"));
    for (const std::string& line : platform::split(file, '\n')) {
        uint32_t red = 0, green = 0, blue = 0;
        // Header and comment lines do not begin with three numbers and are passed over. A line
        // that begins with "255 128 0" gives 0xFFFF8000.
        if (std::istringstream(line) >> red >> green >> blue) {
            palette.insert(0xFF000000 | red << 16 | green << 8 | blue);
        }
    }
    // Full transparency is allowed as well. A half transparent pixel is not, even in a palette
    // colour, since the entries are opaque.
    palette.insert(0);
    for (const auto& [name, picture] : artwork.library().pictures()) {
        const auto pixels = picture.pixels->pixels();
        EXPECT_EQ(std::ranges::count_if(pixels, [&](auto p) { return !palette.contains(p); }), 0)
            << name;
    }
}

TEST_F(BakedArt, TheLaunchBarIsOnScreenOnEveryViewport) {
    const std::pair<std::string_view, Rect> viewports[] = {
        {"StateLaunch_320_480", {0, 0, 320, 480}},     {"StateLaunch_640_960", {0, 0, 640, 960}},
        {"StateLaunch_640_1136", {0, 0, 640, 1136}},   {"StateLaunch_768_1024", {0, 0, 768, 1024}},
        {"StateLaunch_1536_2048", {0, 0, 1536, 2048}},
    };
    for (const auto& [name, viewport] : viewports) {
        SCOPED_TRACE(name);
        const auto art = flitwen::builtInSymbol(name);
        const Rect bar = art->getChildByName("bar")->bounds();
        const Rect back = art->getChildByName("barBack")->bounds();
        // An intersection equal to one of its rectangles means that the other covers it. So the
        // art must fill the viewport, the back must lie within the viewport, and the bar within
        // the back.
        EXPECT_EQ(art->bounds().intersected(viewport), viewport);
        EXPECT_EQ(back.intersected(viewport), back);
        EXPECT_EQ(bar.intersected(back), bar);
    }
}

TEST_F(BakedArt, BuiltInSymbolsHoldTheirSourcePictures) {
    // Symbol, prefix of its members, prefix of the source pictures, and how many there are. In the
    // first row, member "m0" must hold the picture "monster_0", and so on to "m3".
    const std::tuple<std::string_view, std::string_view, std::string_view, int> sheets[] = {
        {"Monster_01", "m", "monster_", 4},
        {"Numbers_A", "number_", "numbers_a_", 15},
        {"Numbers_B", "number_", "numbers_b_", 15},
    };
    for (const auto& [name, memberPrefix, picturePrefix, count] : sheets) {
        const auto symbol = flitwen::builtInSymbol(name);
        for (int i = 0; i < count; ++i) {
            const auto source = artwork.library().find(platform::concat(picturePrefix, i));
            const auto member = symbol->getChildByName(platform::concat(memberPrefix, i));
            ASSERT_TRUE(member) << source->className;
            // The named member is a sprite around the bitmap, so the picture is one level further
            // down.
            const auto& child = *dynamic_cast<classic::Sprite&>(*member).getChildAt(0);
            const BitmapData& picture = *dynamic_cast<const classic::Bitmap&>(child).bitmapData();
            EXPECT_EQ(picture.className, source->className);
            EXPECT_TRUE(std::ranges::equal(picture.pixels(), source->pixels()));
        }
    }
    // The name without a viewport size belongs to no symbol, and must be refused rather than
    // answered with null.
    EXPECT_THROW(flitwen::builtInSymbol("StateLaunch"), std::invalid_argument);
}

}  // namespace
