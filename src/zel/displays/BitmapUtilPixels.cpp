// The operations of BitmapUtil that go through a picture pixel by pixel.
#include <algorithm>

#include "platform/base/Log.h"
#include "zel/displays/BitmapUtil.h"

namespace zel {

using platform::BitmapData;
using platform::BitmapDataPtr;
using platform::Rect;

namespace {

constexpr double SHARPEN_CENTER_WEIGHT = 10;
// Clear in a transparent picture, blue in an opaque one.
constexpr uint32_t SNAPPING_FIX_FILL = 0xFF;

// Each pixel's colour against its four neighbours'; alpha stays, and the edges repeat outward.
BitmapData sharpened(const BitmapData& source, unsigned enhancement) {
    // A higher enhancement lowers the centre's weight and, up to 5, the divisor with it, so
    // differences from the neighbours count for more. With 1 the weight is 9 and the divisor 5: a
    // flat area of 100 stays (900 - 400) / 5 = 100, while a 120 among neighbours of 100 becomes
    // (1080 - 400) / 5 = 136.
    const double center = SHARPEN_CENTER_WEIGHT - enhancement;
    const double divisor = std::max(1.0, std::abs(center - 4));
    const auto channel = [&source](int x, int y, int shift) -> double {
        return source.getPixel32(std::clamp(x, 0, source.width() - 1),
                                 std::clamp(y, 0, source.height() - 1)) >>
                   shift &
               0xFF;
    };

    // Written to a copy, because the pixels further on still need the unsharpened values of those
    // already done.
    BitmapData result = source;
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            uint32_t argb = source.getPixel32(x, y) & 0xFF000000;
            for (const int shift : {0, 8, 16}) {
                const double around = channel(x - 1, y, shift) + channel(x + 1, y, shift) +
                                      channel(x, y - 1, shift) + channel(x, y + 1, shift);
                const double value = (center * channel(x, y, shift) - around) / divisor;
                // The clamp keeps an overshooting channel from spilling into the bits of the next
                // one when it is shifted into place.
                argb |= static_cast<uint32_t>(std::clamp(value, 0.0, 255.0)) << shift;
            }
            result.setPixel32(x, y, argb);
        }
    }
    return result;
}

}  // namespace

// The sharpening runs first, at full size, and the call then repeats itself with no enhancement to
// do the shrinking. The source has to be at least two pixels each way, since the copy loses one.
BitmapDataPtr BitmapUtil::prepareBmpDataForNoPixelSnapping(const BitmapData& source,
                                                           unsigned enhancement) {
    if (enhancement != 0) return prepareBmpDataForNoPixelSnapping(sharpened(source, enhancement));
    auto copy = std::make_shared<BitmapData>(source.width() - 1, source.height() - 1,
                                             source.transparent(), SNAPPING_FIX_FILL);
    // The sides of rect() are doubles, which keeps the fraction: a width of 100 gives 99 / 100 =
    // 0.99, where whole numbers would give 0.
    const auto shrink = platform::Matrix::scaling(copy->rect().width / source.width(),
                                                  copy->rect().height / source.height());
    classic::draw(*copy, source, shrink, true);
    return copy;
}

void BitmapUtil::fixPixelSnapping(classic::Bitmap& bitmap, unsigned enhancement) {
    // Holding the old picture here keeps its size readable below, after the bitmap has been given
    // the copy.
    const BitmapDataPtr source = bitmap.bitmapData();
    if (!source) throw std::invalid_argument("the bitmap shows no picture");
    const BitmapDataPtr copy = prepareBmpDataForNoPixelSnapping(*source, enhancement);
    bitmap.setBitmapData(copy);
    bitmap.setPixelSnapping(PixelSnapping::never);
    bitmap.setSmoothing(true);
    // Stretches the copy back to the source's size, 100 / 99 for a width of 100. The scale comes
    // from the two pictures alone and replaces the one the bitmap had.
    bitmap.setScaleX(source->rect().width / copy->width());
    bitmap.setScaleY(source->rect().height / copy->height());
}

// Looks for a pixel whose whole value is 0; one that is merely translucent does not count.
bool BitmapUtil::checkBitmapHasTransparency(const BitmapData& picture) {
    return checkBitmapHasSpecificColor(picture, 0);
}

// The stored pixels are premultiplied, so each is converted back before the comparison. Alpha is
// compared too: opaque red has to be passed as 0xFFFF0000.
bool BitmapUtil::checkBitmapHasSpecificColor(const BitmapData& picture, uint32_t color) {
    return std::ranges::find(picture.pixels(), color, &BitmapData::unpremultiply) !=
           picture.pixels().end();
}

void BitmapUtil::replaceTransparencyWithColor(BitmapData& picture, uint32_t newColor) {
    if (!picture.transparent()) return;
    // Counted before the replacement, which overwrites the very zeros being counted.
    platform::log("[BitmapUtil::replaceTransparencyWithColor] replaced=",
                  std::ranges::count(picture.pixels(), 0u));
    std::ranges::replace(picture.editPixels(), 0u, BitmapData::premultiply(newColor));
}

BitmapDataPtr BitmapUtil::extractAlpha(const BitmapData& picture) {
    if (!picture.transparent()) return nullptr;
    auto mask = std::make_shared<BitmapData>(picture.width(), picture.height(), false);
    // Premultiplying leaves alpha itself alone, so the stored pixels can be read directly. The
    // multiplication copies alpha into all three channels: 0x80 becomes 0xFF808080.
    std::ranges::transform(picture.pixels(), mask->editPixels().begin(),
                           [](uint32_t pixel) { return 0xFF000000 | (pixel >> 24) * 0x010101; });
    return mask;
}

Rect BitmapUtil::findBitmapDataBoundary(const BitmapData& picture) {
    return findBitmapDataBoundaryAdv(picture, 0, 0, picture.width() - 1, picture.height() - 1);
}

Rect BitmapUtil::findBitmapDataBoundaryAdv(const BitmapData& picture, int left, int top, int right,
                                           int bottom) {
    if (!picture.transparent()) throw std::invalid_argument("BitmapData must be transparent");
    // The limits start outside the picture on the opposite sides, so the first pixel found sets
    // all four, and a maxX still at -1 afterwards means that none was found.
    int minX = picture.width();
    int minY = picture.height();
    int maxX = -1;
    int maxY = -1;
    for (int y = std::max(top, 0); y <= std::min(bottom, picture.height() - 1); ++y) {
        for (int x = std::max(left, 0); x <= std::min(right, picture.width() - 1); ++x) {
            if (picture.getPixel32(x, y) == 0) continue;
            minX = std::min(minX, x);
            minY = std::min(minY, y);
            maxX = std::max(maxX, x);
            // Rows are visited downward, so the latest hit is also the lowest.
            maxY = y;
        }
    }
    // Pixels at (2, 3) and (5, 3) alone give a box at (2, 3) with width 3 and height 0.
    return maxX < 0 ? Rect() : Rect(minX, minY, maxX - minX, maxY - minY);
}

}  // namespace zel
