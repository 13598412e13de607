#include "drive/ContactSheet.h"

#include <algorithm>
#include <array>

#include "drive/TestDevice.h"

namespace drive {
namespace {

constexpr int GAP = 4;
constexpr uint32_t GAP_COLOR = 0xFF2B1D3A;

int factorFor(const platform::BitmapData& shot, int cellWidth) {
    return std::max(1, (shot.width() + cellWidth - 1) / cellWidth);
}

// The mean of each k x k block, in premultiplied channels, so that edges take no false colour.
void drawShrunk(const platform::BitmapData& shot, int k, platform::BitmapData& sheet, int left,
                int top) {
    const auto pixels = shot.pixels();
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
    int cellHeight = 1;
    for (const auto& shot : shots) {
        cellHeight = std::max(cellHeight, shot->height() / factorFor(*shot, cellWidth));
    }
    const int used = std::min(columns, static_cast<int>(shots.size()));
    const int rows = (static_cast<int>(shots.size()) + columns - 1) / columns;
    const int width = used * (cellWidth + GAP) + GAP;
    const int height = rows * (cellHeight + GAP) + GAP;
    if (width > platform::BitmapData::MAX_SIDE || height > platform::BitmapData::MAX_SIDE) {
        throw CommandError("the sheet would be too large; give fewer columns or a smaller width");
    }

    auto sheet = std::make_shared<platform::BitmapData>(width, height, false, GAP_COLOR);
    for (size_t i = 0; i < shots.size(); ++i) {
        const platform::BitmapData& shot = *shots[i];
        const int k = factorFor(shot, cellWidth);
        const int column = static_cast<int>(i) % columns;
        const int row = static_cast<int>(i) / columns;
        drawShrunk(shot, k, *sheet,
                   GAP + column * (cellWidth + GAP) + (cellWidth - shot.width() / k) / 2,
                   GAP + row * (cellHeight + GAP) + (cellHeight - shot.height() / k) / 2);
    }
    return sheet;
}

}  // namespace drive
