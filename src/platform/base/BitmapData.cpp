/*
 * Stores and edits pictures as premultiplied ARGB. Colours pass through `toStored` on the way in
 * and `unpremultiply` on the way out, while `copyPixels` moves stored values directly. Edits go
 * through `editPixels`, which raises the revision.
 */
#include "platform/base/BitmapData.h"

#include <algorithm>
#include <stdexcept>

#include "platform/base/Text.h"

namespace platform {
namespace {

constexpr uint32_t OPAQUE = 0xFF000000;

// Multiplies red, green and blue by numerator / denominator, rounding to the nearest.
uint32_t scaleColor(uint32_t argb, uint32_t numerator, uint32_t denominator) {
    uint32_t result = argb & OPAQUE;
    for (const int shift : {0, 8, 16}) {
        // Adding half the denominator rounds to the nearest: 200 at alpha 128 gives (25600 + 127)
        // / 255 = 100.
        const uint32_t scaled =
            ((argb >> shift & 0xFF) * numerator + denominator / 2) / denominator;
        // A stored channel larger than its alpha would exceed 255 here and spill into the next
        // channel without the cap.
        result |= std::min(scaled, 0xFFu) << shift;
    }
    return result;
}

Rect wholePixels(const Rect& r) {
    return {std::trunc(r.x), std::trunc(r.y), std::trunc(r.width), std::trunc(r.height)};
}

}  // namespace

BitmapData::BitmapData(int width, int height, bool transparent, uint32_t fillColor)
    : width_(width), height_(height), transparent_(transparent) {
    // The upper limit also keeps `indexOf` within an int: 8192 * 8192 is 67108864.
    if (std::min(width, height) < 1 || std::max(width, height) > MAX_SIDE) {
        throw std::invalid_argument(concat("invalid bitmap size ", width, 'x', height));
    }
    pixels_.assign(indexOf(0, height), toStored(fillColor));
}

uint32_t BitmapData::getPixel32(int x, int y) const {
    return contains(x, y) ? unpremultiply(pixels_[indexOf(x, y)]) : 0;
}

void BitmapData::setPixel32(int x, int y, uint32_t argb) {
    if (contains(x, y)) editPixels()[indexOf(x, y)] = toStored(argb);
}

void BitmapData::fillRect(const Rect& area, uint32_t argb) {
    const Rect inside = wholePixels(area).intersected(rect());
    const auto store = editPixels();
    for (int y = toInt(inside.y); y < inside.bottom(); ++y) {
        std::fill_n(&store[indexOf(toInt(inside.x), y)], toInt(inside.width), toStored(argb));
    }
}

void BitmapData::copyPixels(const BitmapData& source, const Rect& area, Point to) {
    // Works from a temporary copy, since overlapping areas would otherwise read pixels already
    // overwritten.
    if (&source == this) return copyPixels(BitmapData(source), area, to);

    const Rect wanted = wholePixels(area);
    const int dx = toInt(to.x) - toInt(wanted.x);
    const int dy = toInt(to.y) - toInt(wanted.y);
    // The target's bounds, moved back into source coordinates. Copying from x 10 to x 90 in a
    // picture 100 wide gives a shift of 80 and room from -80 to 20, so columns 10 to 19 are
    // copied.
    const Rect room = Matrix::translation(-dx, -dy).apply(rect());
    const Rect from = wanted.intersected(source.rect()).intersected(room);

    // An opaque target must keep full alpha, so 0x80800000 arrives as 0xFF800000.
    const uint32_t forcedAlpha = transparent_ ? 0 : OPAQUE;
    const auto store = editPixels();
    const int left = toInt(from.x);
    for (int y = toInt(from.y); y < from.bottom(); ++y) {
        const uint32_t* row = &source.pixels_[source.indexOf(left, y)];
        std::transform(row, row + toInt(from.width), &store[indexOf(left + dx, y + dy)],
                       [forcedAlpha](uint32_t pixel) { return pixel | forcedAlpha; });
    }
}

std::span<uint32_t> BitmapData::editPixels() {
    // Counted when the span is handed out, not when it is written, so take a new span for each
    // round of edits.
    ++revision_;
    return pixels_;
}

void BitmapData::dispose() {
    width_ = height_ = 0;
    // Assigning a new vector releases the memory, which `clear` would keep.
    pixels_ = std::vector<uint32_t>();
    ++revision_;
}

uint32_t BitmapData::premultiply(uint32_t argb) {
    const uint32_t alpha = argb >> 24;
    if (alpha == 0) return 0;
    return alpha == 0xFF ? argb : scaleColor(argb, alpha, 0xFF);
}

uint32_t BitmapData::unpremultiply(uint32_t pixel) {
    const uint32_t alpha = pixel >> 24;
    // Alpha 0 is left alone to avoid dividing by zero. Faint colours come back inexact: 200 at
    // alpha 1 is stored as 1 and read as 255.
    return alpha == 0xFF || alpha == 0 ? pixel : scaleColor(pixel, 0xFF, alpha);
}

uint32_t BitmapData::toStored(uint32_t argb) const {
    return transparent_ ? premultiply(argb) : argb | OPAQUE;
}

}  // namespace platform
