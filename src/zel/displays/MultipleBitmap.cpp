/*
 * Makes each picture a bitmap child and records it in `bmps` as well, so the list follows the
 * stacking order while pictures come only through `add`.
 */
#include "zel/displays/MultipleBitmap.h"

#include "zel/displays/BitmapUtil.h"

namespace zel {

MultipleBitmap::MultipleBitmap(bool enableMouse) {
    className = "MultipleBitmap";
    // The default of true is what lets the backdrop in ToolSpace hold back the pointer.
    mouseEnabled = mouseChildren = enableMouse;
}

MultipleBitmap& MultipleBitmap::add(platform::BitmapDataPtr bitmapData, double left, double top,
                                    double w, double h, classic::PixelSnapping pixelSnapping,
                                    bool smoothing, double opacity) {
    const classic::BitmapPtr bitmap =
        BitmapUtil::createBitmap(std::move(bitmapData), left, top, w, h, pixelSnapping, smoothing);
    // Fades this picture alone; the sprite's own alpha stays free for the whole.
    bitmap->setAlpha(opacity);
    addChild(bitmap);
    bmps.push_back(bitmap);
    return *this;
}

MultipleBitmap& MultipleBitmap::addMultiple(const std::vector<Entry>& entries) {
    for (const Entry& entry : entries) {
        add(entry.bitmapData, entry.x, entry.y, entry.width, entry.height, entry.pixelSnapping,
            entry.smoothing, entry.alpha);
    }
    return *this;
}

}  // namespace zel
