/*
 * Lays pictures out in a grid of equal cells, shrinking each by a whole factor. The layout is
 * settled first, with narrower cells if the sheet would exceed the bitmap limit, and each shot is
 * then averaged down and centred in its cell. Shots fill the rows from left to right in the order
 * given.
 */
#include "drive/ContactSheet.h"

#include <algorithm>
#include <array>

#include "drive/TestDevice.h"

namespace drive {
namespace {

constexpr int GAP = 4;
constexpr uint32_t GAP_COLOR = 0xFF2B1D3A;

// The smallest whole factor that brings the width within the cell, rounded up: 1000 into 300 gives
// 4, so 250 pixels. It is at least 1, so a narrow shot is never enlarged.
int factorFor(int width, int cellWidth) {
    return std::max(1, (width + cellWidth - 1) / cellWidth);
}

struct Layout {
    int cellWidth;
    int cellHeight;
    int width;
    int height;

    bool fits() const {
        return width <= platform::BitmapData::MAX_SIDE && height <= platform::BitmapData::MAX_SIDE;
    }
};

// The tallest shrunk shot sets the height of every row. Five shots in three columns take two rows,
// and three cells of 100 make a width of 3 * 104 + 4 = 316.
Layout layoutFor(std::span<const platform::BitmapDataPtr> shots, int columns, int cellWidth) {
    int cellHeight = 1;
    for (const auto& shot : shots) {
        cellHeight = std::max(cellHeight, shot->height() / factorFor(shot->width(), cellWidth));
    }
    // Fewer shots than columns make a narrower sheet, not empty columns.
    const int used = std::min(columns, static_cast<int>(shots.size()));
    const int rows = (static_cast<int>(shots.size()) + columns - 1) / columns;
    return {cellWidth, cellHeight, used * (cellWidth + GAP) + GAP, rows * (cellHeight + GAP) + GAP};
}

// The given width, or when that makes too large a sheet, the widest cells that shrink the widest
// shot by a greater whole factor and fit.
Layout fittingLayout(std::span<const platform::BitmapDataPtr> shots, int columns, int cellWidth) {
    Layout layout = layoutFor(shots, columns, cellWidth);
    // Needs at least one shot, which contactSheet checks first.
    const int widest =
        (*std::ranges::max_element(shots, {}, &platform::BitmapData::width))->width();
    // For a widest shot of 1000 and cells of 300 the factor is 4, so the search goes on with 5 and
    // cells of 200, then 6 and 167. It ends at cells one pixel wide.
    for (int k = factorFor(widest, cellWidth) + 1; !layout.fits() && layout.cellWidth > 1; ++k) {
        layout = layoutFor(shots, columns, std::max(1, (widest + k - 1) / k));
    }
    if (!layout.fits()) throw CommandError("the sheet would be too large even at a pixel a shot");
    return layout;
}

// The mean of each k x k block, in premultiplied channels, so that edges take no false colour.
void drawShrunk(const platform::BitmapData& shot, int k, platform::BitmapData& sheet, int left,
                int top) {
    const auto pixels = shot.pixels();
    // Only whole blocks are drawn: at k = 4 a width of 1003 gives 250 pixels, and the last 3
    // columns are dropped.
    for (int y = 0; y < shot.height() / k; ++y) {
        for (int x = 0; x < shot.width() / k; ++x) {
            std::array<uint32_t, 4> sum{};
            for (int dy = 0; dy < k; ++dy) {
                for (int dx = 0; dx < k; ++dx) {
                    const uint32_t pixel =
                        pixels[static_cast<size_t>((y * k + dy) * shot.width() + x * k + dx)];
                    for (size_t c = 0; c < sum.size(); ++c) sum[c] += pixel >> (8 * c) & 0xFF;
                }
            }
            uint32_t mean = 0;
            const auto area = static_cast<uint32_t>(k * k);
            // Half the area is added to round to the nearest: at k = 2 a sum of 10 gives 3. A mean
            // stays within 255, so no channel spills into the next.
            for (size_t c = 0; c < sum.size(); ++c) mean |= (sum[c] + area / 2) / area << (8 * c);
            sheet.setPixel32(left + x, top + y, platform::BitmapData::unpremultiply(mean));
        }
    }
}

}  // namespace

platform::BitmapDataPtr contactSheet(std::span<const platform::BitmapDataPtr> shots, int columns,
                                     int cellWidth) {
    if (shots.empty()) throw CommandError("a contact sheet needs a shot");
    if (columns < 1 || cellWidth < 1) throw CommandError("columns and width must be at least 1");
    const Layout layout = fittingLayout(shots, columns, cellWidth);

    // Filled with the gap colour beforehand, so it shows wherever no shot is drawn, inside the
    // cells too.
    auto sheet =
        std::make_shared<platform::BitmapData>(layout.width, layout.height, false, GAP_COLOR);
    for (size_t i = 0; i < shots.size(); ++i) {
        const platform::BitmapData& shot = *shots[i];
        // Worked out for each shot from the final cell width, so shots of different widths may
        // shrink by different factors.
        const int k = factorFor(shot.width(), layout.cellWidth);
        const int column = static_cast<int>(i) % columns;
        const int row = static_cast<int>(i) / columns;
        drawShrunk(
            shot, k, *sheet,
            GAP + column * (layout.cellWidth + GAP) + (layout.cellWidth - shot.width() / k) / 2,
            GAP + row * (layout.cellHeight + GAP) + (layout.cellHeight - shot.height() / k) / 2);
    }
    return sheet;
}

}  // namespace drive
