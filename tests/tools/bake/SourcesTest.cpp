/*
 * Feeds small TOML texts and a tiny bitmap to the bake tool's loaders and builders and compares
 * the results with values worked out by hand. Texts go to a temporary file first, since the
 * loaders take a path. Boxes, panel pixels, notes and waves are checked each at the stage that
 * makes them.
 */
#include <gmock/gmock.h>

#include "bake/art/Artwork.h"
#include "bake/art/PixelArt.h"
#include "bake/layout/LayoutFile.h"
#include "bake/sound/Synthesiser.h"
#include "platform/host/Files.h"
#include "support/Paths.h"
#include "support/TestRun.h"

namespace {

using bake::Shape;
using platform::Rect;
using testing::DoubleEq;
using testing::ElementsAre;
using testing::FieldsAre;

class Sources : public testing::Test {
protected:
    // Each call overwrites the same file, so a source has to be loaded before the next one is
    // written.
    std::string write(std::string_view text) {
        const std::string file = folder / "source.toml";
        platform::Files::write(file, platform::asBytes(text));
        return file;
    }

    test::TempFolder folder;
};

TEST_F(Sources, MembersFollowTheirAnchorsAfterTheShapesOwnKeys) {
    const bake::Artwork artwork(test::sourcePath("assets/art"));
    const auto source = bake::LayoutFile::load(write(R"(
        every = { fill = "#102030", at = [10, 20], size = [30, 40] }
        member = [
            {},
            { anchor = ["center", "center"] },
            { anchor = ["right", "bottom"], wide = { at = [0, 0] } },
            { anchor = ["stretch", "stretch"], size = [320, 480], tall = { at = [1, 2] } },
        ])"),
                                               artwork);
    const auto boxes = [&](Shape shape) {
        std::vector<Rect> all;
        for (const bake::Member& member : source.on(shape)) all.push_back(member.box);
        return all;
    };
    const Rect written{10, 20, 30, 40};
    EXPECT_THAT(boxes(Shape::phone),
                ElementsAre(written, written, written, Rect{10, 20, 320, 480}));
    // This screen is 88 taller than the 320 x 480 of the written numbers, so the centred box moves
    // down by 44, from 20 to 64, and the bottom one by 88, to 108.
    EXPECT_THAT(boxes(Shape::tallPhone), ElementsAre(written, Rect{10, 64, 30, 40},
                                                     Rect{10, 108, 30, 40}, Rect{1, 2, 320, 568}));
    // Here the screen is 64 wider and 32 taller. The right-hand box starts from its wide position
    // of 0, 0 and so lands on 64, 32.
    EXPECT_THAT(boxes(Shape::tablet), ElementsAre(written, Rect{42, 36, 30, 40},
                                                  Rect{64, 32, 30, 40}, Rect{10, 20, 384, 512}));
}

TEST_F(Sources, APanelKeepsItsCornersAndTilesTheRest) {
    // Each pixel's two hexadecimal digits are its row and its column.
    platform::BitmapData source(5, 3, false);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) source.setPixel32(x, y, static_cast<uint32_t>(y * 16 + x));
    }
    // The middle part is 2 x 1, which leaves a right border 2 wide. Three columns remain between
    // the borders, so the tile shows 1, 2 and then 1 again.
    const auto panel = bake::buildPanel(source, {1, 1, 2, 1}, 6, 4);
    std::vector<uint32_t> origins;
    for (const uint32_t pixel : panel->pixels()) origins.push_back(pixel & 0xFF);
    EXPECT_THAT(origins, ElementsAre(0x00, 0x01, 0x02, 0x01, 0x03, 0x04,  //
                                     0x10, 0x11, 0x12, 0x11, 0x13, 0x14,  //
                                     0x10, 0x11, 0x12, 0x11, 0x13, 0x14,  //
                                     0x20, 0x21, 0x22, 0x21, 0x23, 0x24));
}

TEST_F(Sources, NotationGivesNotesInTheOrderOfTheSections) {
    const auto recipe = bake::Recipe::load(write(R"(
        peak = -6
        bar = 2
        section_bars = 2
        order = ["tune", "silence", "beat"]
        [voice.only]
        wave = "sine"
        notes.tune = "A4 . - C#5+Bb3' | - C4"
        notes.beat = ". x")"));
    EXPECT_EQ(recipe.duration, 12);
    const auto note = [](double start, double length, int key, double strength = 1) {
        return FieldsAre(DoubleEq(start), DoubleEq(length), key, DoubleEq(strength));
    };
    // A section lasts 4 seconds. Its first bar has four steps of 0.5 and its second two of 1, so
    // the chord at 1.5, held by the dash, lasts 0.5 + 1. Keys are semitones from A4. The beat
    // starts at 8 and, being one bar long, plays twice.
    EXPECT_THAT(recipe.voices.at(0).notes,
                ElementsAre(note(0, 0.5, 0), note(1.5, 1.5, 4, 0.55), note(1.5, 1.5, -11, 0.55),
                            note(3, 1, -9), note(9, 1, 0), note(11, 1, 0)));
}

TEST_F(Sources, EveryPitchedWaveIsInTune) {
    for (const std::string wave : {"sine", "triangle", "pulse"}) {
        const auto recipe = bake::Recipe::load(write(
            "peak = -6\nbar = 1\nvoice.a = { notes = 'A4', bend = 12, wave = '" + wave + "' }"));
        const std::vector<float> samples = bake::synthesise(recipe).left;
        int cycles = 0;
        // A step from below zero to zero or above happens once a cycle. A4 is 440 Hz and 12
        // semitones double it, hence 880 in one second.
        for (size_t i = 1; i < samples.size(); ++i) cycles += samples[i - 1] < 0 && samples[i] >= 0;
        EXPECT_NEAR(cycles, 880, 1) << wave;
    }
}

}  // namespace
