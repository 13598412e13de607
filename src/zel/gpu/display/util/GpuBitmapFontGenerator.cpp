/*
 * Renders the characters of a device font one by one, measures them, packs the pictures onto a
 * page and builds a GPU font from it. The steps hand their results on as a resource, then an
 * asset, then the font, and generateFontFromTextFormat runs them all. What ties them together is
 * the glyph index: each step appends to or reads parallel lists in the order of the codes. The
 * font name doubles as the key in the registry, where a font already present wins over a new one.
 */
#include "zel/gpu/display/util/GpuBitmapFontGenerator.h"

#include <algorithm>
#include <stdexcept>

#include "platform/classic/TextField.h"
#include "platform/gpu/BitmapFontRegistry.h"
#include "zel/displays/BitmapUtil.h"
#include "zel/utils/MaxRectsBinPackBitmapData.h"
#include "zel/utils/ScopeExit.h"
#include "zel/utils/StringUtil.h"

namespace zel {

using classic::TextField;
using classic::TextFormat;
using platform::BitmapData;
using platform::Point;
using platform::Rect;
using platform::toInt;

namespace {

constexpr int MAX_PAGE_SIDE = 2048;
// The canvas against the first glyph's text field: room for wider glyphs and for overhangs.
constexpr double CANVAS_FACTOR = 1.5;
// White, because a tint multiplies the pixels: one font then serves texts of different colours,
// and the font name needs no colour.
constexpr uint32_t GLYPH_COLOR = 0xFFFFFF;

// "Arial Black" becomes "ArialBlack", while "Times New Roman" keeps its second space: "TimesNew
// Roman".
std::string withoutFirstSpace(std::string_view font) {
    std::string name(font);
    if (const size_t space = name.find(' '); space != std::string::npos) name.erase(space, 1);
    return name;
}

// A size of 24.0 gives 24; 24.5 and a missing size both give 0.
int wholeSizeOrZero(const TextFormat& format) {
    const double size = format.size.value_or(0);
    return size == toInt(size) ? toInt(size) : 0;
}

// Takes over what shapes a glyph. Letter spacing, alignment and kerning stay at their defaults
// here, since they belong to a text and not to its glyphs.
TextFormat renderingFormat(const TextFormat& format) {
    return {.font = format.font,
            .size = format.size,
            .color = GLYPH_COLOR,
            .bold = format.bold,
            .italic = format.italic,
            .underline = format.underline};
}

// A character without boundaries counts as an empty box, so its width is 0.
Rect boxOf(const TextField& field, int index) {
    return field.getCharBoundaries(index).value_or(Rect());
}

// Null for a blank canvas. A lone pixel in the corner has the same boundary as no pixel at all.
platform::BitmapDataPtr trimmed(const BitmapData& canvas, const Rect& boundary) {
    if (boundary == Rect() && canvas.getPixel32(0, 0) == 0) return nullptr;
    // The boundary runs from the first inked pixel to the last, so its size is one less than the
    // pixel count: ink in columns 10 to 17 has width 7 and needs a bitmap 8 wide.
    auto glyph = std::make_shared<BitmapData>(toInt(boundary.width) + 1, toInt(boundary.height) + 1,
                                              true, 0);
    glyph->copyPixels(canvas, {boundary.x, boundary.y, boundary.width + 1, boundary.height + 1},
                      {});
    return glyph;
}

// Appends one element per letter to each list it fills, blank glyphs included, so that the indices
// stay in step with codes. The letters must be filled in and not empty, as the first one sizes the
// canvas.
void renderGlyphs(TextField& field, GpuBitmapFontResource& font) {
    field.setText(font.letters.front());
    // The canvas is square and sized once: a first field of 20 by 30 gives a side of 45.
    const int side = toInt(CANVAS_FACTOR * std::max(field.width(), field.height()));
    BitmapData canvas(side, side, true, 0);

    for (const std::string& letter : font.letters) {
        field.setText(letter);
        // Centring leaves room for ink that overhangs the field on either side. The origin is
        // rounded to whole pixels, so that the glyph is not drawn across pixel borders: with a
        // side of 45 and a field 20 wide, 12.5 becomes 13.
        const Point origin{platform::roundHalfUp((side - field.width()) / 2),
                           platform::roundHalfUp((side - field.height()) / 2)};
        classic::draw(canvas, field, platform::Matrix::translation(origin.x, origin.y), true,
                      classic::Quality::high16x16);
        const Rect boundary = BitmapUtil::findBitmapDataBoundary(canvas);

        font.charBoundaries.push_back(boxOf(field, 0));
        font.xAdvances.push_back(toInt(font.charBoundaries.back().width));
        font.sizes.push_back({field.width(), field.height()});
        // Subtracting the origin takes the centring out again: ink that starts at 15 with the
        // origin at 13 has an offset of 2. A blank glyph gets the negated origin, with no picture
        // to place.
        font.offsets.push_back({boundary.x - origin.x, boundary.y - origin.y});
        font.bds.push_back(trimmed(canvas, boundary));
        // The canvas serves the next letter too; ink left on it would end up in that letter's
        // boundary and picture.
        canvas.fillRect(canvas.rect(), 0);
    }
}

// Lays out every ordered pair of different letters, so the work grows with the square of the glyph
// count: ten digits take 90 layouts. It compares with xAdvances and therefore has to run after
// renderGlyphs.
void measureKernings(TextField& field, GpuBitmapFontResource& font) {
    for (size_t glyph = 0; glyph < font.letters.size(); ++glyph) {
        // Added before any pair is skipped, so that a tab has its own, empty, list and the indices
        // still match.
        auto& pairs = font.kernings.emplace_back();
        for (size_t previous = 0; previous < font.letters.size(); ++previous) {
            // A tab reaches to the next tab stop, so its width in a pair is not a kerning.
            if (previous == glyph || font.letters[glyph] == "\t") continue;
            field.setText(font.letters[previous] + font.letters[glyph]);
            // The kerning is the change in the second character's width: 14 alone but 12 after a
            // certain letter gives -2. Pairs without a change are not stored.
            const int amount = toInt(boxOf(field, 1).width) - font.xAdvances[glyph];
            if (amount != 0) pairs.push_back({font.codes[previous], amount});
        }
    }
}

}  // namespace

// The importer looks fonts up by this name, so a change to its form must reach registration and
// lookup alike.
std::string GpuBitmapFontGenerator::getFontNameFromProperties(std::string_view font, int size,
                                                              bool bold, bool italic) {
    return platform::concat(withoutFirstSpace(font), size, "_bold_", bold, "_italic_", italic);
}

std::string GpuBitmapFontGenerator::getFontNameFromTextFormat(const TextFormat& format) {
    return getFontNameFromProperties(format.font, wholeSizeOrZero(format), format.bold,
                                     format.italic);
}

// Bold and italic are not part of this name, so formats that differ only in them share it.
std::string GpuBitmapFontGenerator::getFontNameFromTextFormatSimple(const TextFormat& format) {
    return platform::concat(withoutFirstSpace(format.font), wholeSizeOrZero(format));
}

GpuBitmapFontResource GpuBitmapFontGenerator::generateResourceFromTextFormat(
    classic::Sprite& stage, const TextFormat& format, std::string_view text, const Name& fontName) {
    // A repeated character would otherwise yield two glyphs with the same code.
    const std::string glyphSet = StringUtil::removeDuplicateCharacters(text);
    if (glyphSet.empty()) throw std::invalid_argument("a bitmap font needs at least one character");

    GpuBitmapFontResource font;
    font.fontName = fontName.value_or(getFontNameFromTextFormat(format));
    font.size = toInt(format.sizeOrDefault());
    for (const char16_t unit : platform::toUtf16(glyphSet)) {
        font.codes.push_back(unit);
        font.letters.push_back(platform::toUtf8({&unit, 1}));
    }

    const auto field = stage.emplaceChild<TextField>();
    // Declared before the measuring starts, so the field also leaves the stage when a later step
    // throws.
    const ScopeExit leaveStage([&field] { field->removeFromParent(); });
    field->setTextFormat(renderingFormat(format));
    field->setAutoSize(true);
    field->setText(glyphSet);
    // Measured while the field still holds the whole glyph set; renderGlyphs replaces that text
    // with single letters.
    font.lineHeight = field->getLineMetrics(0).height;
    renderGlyphs(*field, font);
    measureKernings(*field, font);
    return font;
}

std::optional<GpuBitmapFontAsset> GpuBitmapFontGenerator::generateAssetFromResource(
    const GpuBitmapFontResource& resource) {
    auto page =
        MaxRectsBinPackBitmapData::binPackOptimize(resource.bds, MAX_PAGE_SIDE, MAX_PAGE_SIDE);
    if (!page) return std::nullopt;
    // Only the metrics part of the resource is copied into the asset; the separate glyph pictures
    // stay behind, as the page now holds them.
    return GpuBitmapFontAsset{resource, page->bd, std::move(page->rects)};
}

std::optional<GpuBitmapFontAsset> GpuBitmapFontGenerator::generateAssetFromTextFormat(
    classic::Sprite& stage, const TextFormat& format, std::string_view text, const Name& fontName) {
    return generateAssetFromResource(generateResourceFromTextFormat(stage, format, text, fontName));
}

gpu::BitmapFontPtr GpuBitmapFontGenerator::generateFontFromAsset(const GpuBitmapFontAsset& asset,
                                                                 bool registerFont) {
    gpu::BitmapFontRegistry& registry = gpu::BitmapFontRegistry::i();
    if (gpu::BitmapFontPtr registered = registry.find(asset.fontName)) return registered;

    auto font = std::make_shared<gpu::BitmapFont>(gpu::Texture::fromBitmapData(asset.bd));
    font->name = asset.fontName;
    // As in the XML description, so that both forms of a font set a text alike.
    font->size = asset.size;
    font->lineHeight = font->baseline = asset.lineHeight;
    for (size_t i = 0; i < asset.codes.size(); ++i) {
        // Each glyph's texture is a region of the one page texture, found by the rectangle at the
        // same index.
        gpu::BitmapChar& glyph = font->addChar(
            {asset.codes[i], gpu::Texture::fromTexture(*font->texture, asset.rects.at(i)),
             asset.offsets.at(i).x, asset.offsets.at(i).y,
             static_cast<double>(asset.xAdvances.at(i))});
        for (const auto& [previous, amount] : asset.kernings.at(i))
            glyph.addKerning(previous, amount);
    }
    if (registerFont) registry.add(font);
    return font;
}

gpu::BitmapFontPtr GpuBitmapFontGenerator::generateFontFromTextFormat(classic::Sprite& stage,
                                                                      const TextFormat& format,
                                                                      std::string_view text,
                                                                      const Name& fontName,
                                                                      bool registerFont) {
    // The glyphs are rendered and packed before the registry is consulted, so a caller that may
    // already have the font saves that work by looking it up first.
    const auto asset = generateAssetFromTextFormat(stage, format, text, fontName);
    return asset ? generateFontFromAsset(*asset, registerFont) : nullptr;
}

}  // namespace zel
