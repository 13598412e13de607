/*
 * Reads a font source and cuts its glyph sheet into one picture per character. The order in load
 * matters: the file stem finds the sheet, the line height sets how tall the cells are, and the
 * alphabet is worked out from the finished glyphs.
 */
#include "bake/font/FontFace.h"

#include "bake/art/ArtLibrary.h"
#include "bake/source/SourceValue.h"
#include "platform/base/Text.h"

namespace bake {
namespace {

using platform::BitmapData;

std::string quoted(char16_t letter) {
    return platform::concat('"', platform::toUtf8({&letter, 1}), '"');
}

// The cell without its blank columns on the right; null when all of it is blank.
platform::BitmapDataPtr cutGlyph(const BitmapData& sheet, int left, int top, int cellWidth,
                                 int cellHeight) {
    // Each row starts at the width found so far, since only ink further right can widen the glyph.
    // Ink in columns 1 and 4 gives a width of 5; blank columns on the left stay.
    int width = 0;
    for (int y = 0; y < cellHeight; ++y) {
        for (int x = width; x < cellWidth; ++x) {
            if (sheet.getPixel32(left + x, top + y) != 0) width = x + 1;
        }
    }
    if (width == 0) return nullptr;
    auto glyph = std::make_shared<BitmapData>(width, cellHeight, true, 0);
    // Shifts the whole sheet so that the cell's corner lands on 0, 0; the glyph's own size cuts
    // off the rest.
    glyph->copyPixels(sheet, sheet.rect(), {-1.0 * left, -1.0 * top});
    return glyph;
}

void cutGlyphs(const SourceValue& root, const BitmapData& sheet, FontFace& face) {
    const int cellWidth = root["cell"].list(2)[0].count();
    const int spacing = root["spacing"].integer();
    int top = 0;
    for (const SourceValue& row : root["rows"].list()) {
        int left = 0;
        for (const char16_t letter : platform::toUtf16(row.text())) {
            const auto pixels = cutGlyph(sheet, left, top, cellWidth, face.lineHeight);
            if (!pixels) row.fail("the sheet has nothing in the cell of " + quoted(letter));
            // An ink width of 5 and a spacing of 1 give an advance of 6. emplace leaves an
            // existing entry alone and reports it, which catches a repeated character.
            if (!face.glyphs.emplace(letter, FontFace::Glyph{pixels, pixels->width() + spacing})
                     .second) {
                row.fail(quoted(letter) + " is listed twice");
            }
            left += cellWidth;
        }
        top += face.lineHeight;
    }
}

std::string readAlphabet(const SourceValue& root, const FontFace& face) {
    if (const auto alphabet = root.find("alphabet")) {
        for (const char16_t letter : platform::toUtf16(alphabet->text())) {
            if (!face.glyphs.contains(letter)) alphabet->fail("no glyph for " + quoted(letter));
        }
        return alphabet->text();
    }
    // The map is ordered by character code, so the default alphabet is too, and it includes the
    // space.
    std::u16string letters;
    for (const auto& [letter, glyph] : face.glyphs) letters += letter;
    return platform::toUtf8(letters);
}

}  // namespace

FontFace FontFace::load(const std::filesystem::path& file, const ArtLibrary& art) {
    const SourceValue root = SourceValue::load(file);
    root.allowOnly(
        {"name", "size", "cell", "baseline", "spacing", "space", "rows", "alphabet", "painted"});

    FontFace face;
    face.fileStem = file.stem().string();
    face.name = root["name"].text();
    face.size = root["size"].count();
    face.lineHeight = root["cell"].list(2)[1].count();
    face.baseline = root["baseline"].count();
    face.painted = root.flag("painted", false);

    const auto sheet = art.find(face.fileStem);
    if (!sheet) root.fail("its glyph sheet " + face.fileStem + ".png is missing");
    // cutGlyphs refuses a blank cell, so the space is entered here, with null pixels and an
    // advance of its own.
    face.glyphs[u' '].advance = root["space"].count();
    cutGlyphs(root, *sheet, face);
    face.alphabet = readAlphabet(root, face);
    return face;
}

}  // namespace bake
