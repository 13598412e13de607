/*
 * Makes pictures by copying source pixels through index functions, or from one flat colour. remap
 * walks the result row by row and asks one function for the source row and another for the column;
 * magnify and buildPanel differ in the functions they pass and the name they set.
 */
#include "bake/art/PixelArt.h"

#include <array>
#include <cstdio>

#include "platform/base/Text.h"

namespace bake {
namespace {

using platform::BitmapData;
using platform::BitmapDataPtr;

constexpr int FILL_SIDE = 4;
constexpr uint32_t OPAQUE = 0xFF000000;

// A picture whose columns and rows are picked from the source's.
template <class ColumnOf, class RowOf>
BitmapDataPtr remap(const BitmapData& source, int width, int height, ColumnOf columnOf,
                    RowOf rowOf) {
    auto result = std::make_shared<BitmapData>(width, height);
    auto target = result->editPixels().begin();
    for (int y = 0; y < height; ++y) {
        const auto row = source.pixels().begin() + rowOf(y) * source.width();
        for (int x = 0; x < width; ++x) *target++ = row[columnOf(x)];
    }
    return result;
}

// Maps an index in the result to one in the source. With a source of 8, a result of 12, a head of
// 2 and a tail of 3, indices 0 and 1 stay, 2 to 8 repeat 2, 3, 4, and 9 to 11 become 5 to 7. The
// source needs a middle, or the remainder divides by zero.
auto tiling(int sourceLength, int length, int head, int tail) {
    return [=](int at) {
        if (at < head) return at;
        if (at >= length - tail) return sourceLength - (length - at);
        return head + (at - head) % (sourceLength - head - tail);
    };
}

}  // namespace

BitmapDataPtr magnify(const BitmapData& source, int factor) {
    // With a factor of 3, result columns 0 to 2 read source column 0.
    const auto shrink = [factor](int at) { return at / factor; };
    auto result = remap(source, source.width() * factor, source.height() * factor, shrink, shrink);
    result->className = source.className;
    return result;
}

BitmapDataPtr buildPanel(const BitmapData& source, const Border& border, int width, int height) {
    auto result =
        remap(source, width, height, tiling(source.width(), width, border.left, border.right),
              tiling(source.height(), height, border.top, border.bottom));
    result->className = platform::concat(source.className, '_', width, 'x', height);
    return result;
}

BitmapDataPtr buildFill(uint32_t rgb) {
    auto result = std::make_shared<BitmapData>(FILL_SIDE, FILL_SIDE, true, OPAQUE | rgb);
    // Room for eight digits, since %06x sets only a minimum and prints more when the top byte is
    // not zero.
    std::array<char, sizeof "fill_aarrggbb"> name{};
    std::snprintf(name.data(), name.size(), "fill_%06x", rgb);
    result->className = name.data();
    return result;
}

}  // namespace bake
