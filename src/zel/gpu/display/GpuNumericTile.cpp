/*
 * Shows numbers as a row of glyph images that are reused from one text to the next. `renderInt`
 * gets its digits from a cache shared by the tiles of a run and passes them to `renderIntStr`,
 * which fills the images from the front and hides the rest. The visible images at the front are
 * the row that the placing and measuring methods work on. So `init` comes first, then rendering,
 * then placing, which is needed again once the text changes.
 */
#include "zel/gpu/display/GpuNumericTile.h"

#include <algorithm>
#include <optional>

#include "platform/base/Log.h"
#include "platform/base/RunScoped.h"

namespace zel {
namespace {

constexpr int BLANK_SIDE = 2;
// Room for any int with a special glyph or two, so that the shown text never has to grow.
constexpr size_t USUAL_LENGTH = 16;

struct SharedByTiles {
    // Slot n holds the digits of n once they have been asked for. No value means that no cache was
    // made, unlike a cache of length 0.
    std::optional<std::vector<std::string>> int2strCache;
    gpu::TexturePtr blank;
};

SharedByTiles& shared() {
    return platform::runScoped<SharedByTiles>();
}

std::optional<size_t> glyphIndexOf(char16_t code, GpuNumericTile::Specials specials) {
    if (code >= u'0' && code <= u'9') return code - u'0';
    // Searched from the back, so the later of two entries for one code wins. Digits are settled
    // before this and cannot be replaced.
    for (auto special = specials.rbegin(); special != specials.rend(); ++special) {
        if (special->code == code) return special->glyphIndex;
    }
    return std::nullopt;
}

// How far an alignment code moves something that has `spare` room around it.
double alignOffset(int align, double spare) {
    // Vertical codes come through here as well, so they must share the values of the horizontal
    // ones.
    if (align == GpuNumericTile::HALIGN_LEFT) return 0;
    return align == GpuNumericTile::HALIGN_CENTER ? spare / 2 : spare;
}

double shownWidth(const gpu::Image& image) {
    return image.texture()->width() * image.scaleX();
}

}  // namespace

void GpuNumericTile::initStrCache(int len) {
    auto& cache = shared().int2strCache;
    if (cache) {
        platform::log(
            "[NumericTile::initStrCache] WARNING! int2strCache is already created, length=",
            cache->size());
    }
    cache.emplace(static_cast<size_t>(std::max(len, 0)));
}

const gpu::TexturePtr& GpuNumericTile::getEmtpyTexture() {
    gpu::TexturePtr& blank = shared().blank;
    if (!blank) blank = gpu::Texture::empty(BLANK_SIDE, BLANK_SIDE);
    return blank;
}

GpuNumericTile::GpuNumericTile(int int2strCacheLen) {
    // The first tile settles the length; later tiles use the cache they find, whatever length they
    // ask for.
    if (!shared().int2strCache) initStrCache(int2strCacheLen);
    shown.reserve(USUAL_LENGTH);
}

GpuNumericTile& GpuNumericTile::init(const GpuNumericTileSource& inSource, gpu::Smoothing smoothing,
                                     int precacheDigits) {
    // Only the address is kept, so the source must outlive its use by this tile.
    source = &inSource;
    textureSmoothing = smoothing;
    while (std::ssize(bmps) < precacheDigits) addImage();
    return *this;
}

void GpuNumericTile::renderInt(int num) {
    std::vector<std::string>& cache = *shared().int2strCache;
    // The digits of an int fit inside a string object itself, so this takes no memory either.
    if (num < 0 || num >= std::ssize(cache)) return renderIntStr(std::to_string(num));
    std::string& digits = cache[static_cast<size_t>(num)];
    // Empty marks a slot not yet filled, as no number has empty digits.
    if (digits.empty()) digits = std::to_string(num);
    renderIntStr(digits);
}

void GpuNumericTile::renderIntStr(std::string_view str, Specials specialCharCodeToBmpIndex) {
    shown.clear();
    if (std::ranges::all_of(str, [](unsigned char byte) { return byte < 0x80; })) {
        for (const char code : str) {
            renderCharacter(static_cast<char16_t>(code), specialCharCodeToBmpIndex);
        }
    } else {
        for (const char16_t code : platform::toUtf16(str)) {
            renderCharacter(code, specialCharCodeToBmpIndex);
        }
    }
    // After "1000", showing "42" hides the images in slots 2 and 3 but keeps them for a longer
    // text.
    for (size_t slot = shown.size(); slot < bmps.size(); ++slot) bmps[slot]->setVisible(false);
}

std::string GpuNumericTile::text() const {
    return platform::toUtf8(shown);
}

void GpuNumericTile::positionAlignUnscaled(double x1, double y1, double w, double h, int vAlign,
                                           int hAlign, double marginX, int vAlignPerChar,
                                           double factor) {
    for (const auto& image : row()) {
        // With VALIGN_TOP per character, the first glyph's height places the whole row at one y.
        // Otherwise each glyph is aligned by its own height.
        const bool byItself = vAlignPerChar != VALIGN_TOP;
        const gpu::Texture& measured = *(byItself ? image : bmps.front())->texture();
        image->setScale(factor);
        image->setY(y1 +
                    alignOffset(byItself ? vAlignPerChar : vAlign, h - measured.height() * factor));
    }
    lineUp({x1, y1, w, h}, hAlign, marginX);
}

void GpuNumericTile::positionAlignScaled(double x1, double y1, double w, double h, int vAlign,
                                         int hAlign, double marginX, int vAlignPerChar) {
    if (row().empty()) return;
    // Minus one margin, as the loop adds one per glyph and only the gaps between count: three
    // glyphs 10 wide with a margin of 2 make 34.
    double rowWidth = -marginX;
    double rowHeight = 0;
    for (const auto& image : row()) {
        rowWidth += image->texture()->width() + marginX;
        rowHeight = std::max(rowHeight, image->texture()->height());
    }
    // The smaller ratio fits both ways. A row 34 by 20 in a box 51 by 40 is scaled by 1.5, not 2.
    const double scale = std::min(h / rowHeight, w / rowWidth);
    positionAlignUnscaled(x1, y1, w, h, vAlign, hAlign, marginX * scale, vAlignPerChar, scale);
}

void GpuNumericTile::positionAlignScaledForceHeight(double x1, double y1, double w, double h, int,
                                                    int hAlign, double marginX, int) {
    for (const auto& image : row()) {
        // Each glyph gets its own scale to fill the height exactly, so the row may come out wider
        // than the box.
        image->setScale(h / image->texture()->height());
        image->setY(y1);
    }
    lineUp({x1, y1, w, h}, hAlign, marginX);
}

void GpuNumericTile::positionOffsetX(double offsetX) {
    for (const auto& image : row()) image->setX(image->x() + offsetX);
}

platform::Rect GpuNumericTile::contentBounds(const platform::Matrix& transform) const {
    std::optional<platform::Rect> all;
    for (const auto& image : row()) {
        const platform::Rect box = image->contentBounds(image->matrix().then(transform));
        all = all ? all->united(box) : box;
    }
    return all.value_or(platform::Rect{transform.tx, transform.ty, 0, 0});
}

double GpuNumericTile::getWidth() const {
    const auto images = row();
    if (images.empty()) return 0;
    // Measured from edge to edge, gaps included, so the result is the same wherever the row
    // stands.
    return images.back()->x() + shownWidth(*images.back()) - images.front()->x();
}

void GpuNumericTile::addImage() {
    bmps.push_back(emplaceChild<GpuGameImage>(getEmtpyTexture(), textureSmoothing));
}

void GpuNumericTile::renderCharacter(char16_t code, Specials specials) {
    const std::optional<size_t> index = glyphIndexOf(code, specials);
    // A character without a glyph takes no image and is left out of `shown`, so `text()` can be
    // shorter than what was passed in.
    if (!source || !index || *index >= source->textures.size()) return;
    const gpu::TexturePtr& glyph = source->textures[*index];
    if (!glyph) return;

    if (shown.size() == bmps.size()) addImage();
    GpuGameImage& image = *bmps[shown.size()];
    shown += code;
    image.setVisible(true);
    if (image.texture() == glyph) return;
    image.setTexture(glyph);
    image.readjustSize();
}

std::span<const std::shared_ptr<GpuGameImage>> GpuNumericTile::row() const {
    // Ends at the first hidden image, which relies on rendering to keep the visible ones in front.
    // The span points into `bmps`, so it must not be held across `addImage`.
    return {bmps.begin(), std::ranges::find(bmps, false, &GpuGameImage::visible)};
}

// Sets the scaled images side by side, and moves them together to their place in the box.
void GpuNumericTile::lineUp(const platform::Rect& box, int hAlign, double gap) {
    double cursor = box.x;
    for (const auto& image : row()) {
        image->setX(cursor);
        cursor += shownWidth(*image) + gap;
    }
    // The row's width is known only now. A row of 34 centred in a box of 100 moves by 33; one
    // wider than the box moves left.
    positionOffsetX(alignOffset(hAlign, box.width - getWidth()));
}

}  // namespace zel
