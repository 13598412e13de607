/*
 * Turns a screen size into the layout's geometry. A row of the table is picked by how much of the
 * screen it covers, then scaled up evenly until one side fits, and what remains on the other side
 * is split into two equal margins. Scale, margins and art size all derive from that one row, so a
 * new viewport needs only a consistent row and a width that artScale can divide.
 */
#include "app/Viewport.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/base/Log.h"

namespace flitwen {
namespace {

constexpr int PHONE_DESIGN_WIDTH = 320;
constexpr int TABLET_DESIGN_WIDTH = 384;

struct Row {
    int width;
    int height;
    int screenshotWidth;
    int screenshotHeight;
    double mobMin;
    double mobMax;
};

// Of two that cover the screen equally, the earlier wins.
constexpr std::array<Row, 7> VIEWPORTS = {{
    {1536, 2048, 384, 512, 4, 5},
    {1280, 1920, 320, 480, 3.15, 4},
    {960, 1704, 480, 852, 3.15, 4},
    {768, 1024, 384, 512, 4, 5},
    {640, 1136, 320, 568, 3.15, 4},
    {640, 960, 320, 480, 3.15, 4},
    {320, 480, 320, 480, 3.15, 4},
}};

void checkScreenshotSizes() {
    for (size_t index = 0; index < VIEWPORTS.size(); ++index) {
        const Row& row = VIEWPORTS[index];
        const int factor = row.width / row.screenshotWidth;
        // Integer division drops any remainder, so multiplying back exposes a width that is no
        // whole multiple; the height must then share the factor. For 960 x 1704 it is 2, from 480
        // x 852.
        if (row.width != row.screenshotWidth * factor ||
            row.height != row.screenshotHeight * factor) {
            platform::logError("SCREENSHOT SIZE IS WRONG!! idx=", index);
        }
    }
}

const Row& bestRow(double width, double height) {
    // Stays the answer when no row fits; the logged occupancy is then -1 and the scale in choose
    // falls below 1.
    const Row* best = &VIEWPORTS.back();
    double bestOccupancy = -1;
    for (const Row& row : VIEWPORTS) {
        // A row must fit unscaled in both directions. A 1080 x 1920 screen rules out the first two
        // rows, and 960 x 1704 wins with about 0.79 of the area.
        if (width < row.width || height < row.height) continue;
        const double occupancy = row.width * row.height / (width * height);
        if (bestOccupancy < occupancy) {
            bestOccupancy = occupancy;
            best = &row;
        }
    }
    platform::log("[Viewport::choose] occupancy=", bestOccupancy);
    return *best;
}

int artScale(int viewportWidth) {
    // The phone width is tested first. 1536 is no multiple of 320 but is 4 times 384, so it gives
    // 4; 960 gives 3 by the phone width.
    const bool tablet =
        viewportWidth % PHONE_DESIGN_WIDTH != 0 && viewportWidth % TABLET_DESIGN_WIDTH == 0;
    return viewportWidth / (tablet ? TABLET_DESIGN_WIDTH : PHONE_DESIGN_WIDTH);
}

}  // namespace

Viewport Viewport::choose(double width, double height) {
    checkScreenshotSizes();

    const Row& row = bestRow(width, height);
    // The smaller ratio keeps both sides on the screen. For 960 x 1704 on 1080 x 1920 it is 1.125,
    // which leaves no side margin and 1.5 device pixels, or 1.33 units, above and below.
    const double scale = std::min(width / row.width, height / row.height);
    // Rounding can leave the side that fits exactly a hair too large; that is no margin of -1.
    const double marginX = std::max(0.0, (width - row.width * scale) / 2 / scale);
    const double marginY = std::max(0.0, (height - row.height * scale) / 2 / scale);
    platform::log("[Viewport::choose] viewport=", row.width, 'x', row.height, " margins=", marginX,
                  ',', marginY);

    Viewport chosen;
    chosen.WIDTH = width;
    chosen.HEIGHT = height;
    chosen.VIEWPORT_WIDTH = row.width;
    chosen.VIEWPORT_HEIGHT = row.height;
    chosen.SCREENSHOT_WIDTH = row.screenshotWidth;
    chosen.SCREENSHOT_HEIGHT = row.screenshotHeight;
    chosen.STAGE_SCALE = scale;
    chosen.VIEWPORT_SX = std::floor(marginX);
    chosen.VIEWPORT_SY = std::floor(marginY);
    // Scaled from the unrounded margin, because flooring first would lose up to a whole unit times
    // the scale.
    chosen.VIEWPORT_SCALED_SX = std::floor(marginX * scale);
    chosen.VIEWPORT_SCALED_SY = std::floor(marginY * scale);
    chosen.VIEWPORT_SCALED_WIDTH = std::floor(row.width * scale);
    chosen.VIEWPORT_SCALED_HEIGHT = std::floor(row.height * scale);
    chosen.SCALE = artScale(row.width);
    chosen.MOB_MIN = row.mobMin;
    chosen.MOB_MAX = row.mobMax;
    return chosen;
}

}  // namespace flitwen
