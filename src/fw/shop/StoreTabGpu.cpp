/*
 * Stacks the rows of one list and lets a drag scroll them. `init` must come first, as it creates
 * the layer and the slide behaviour that the other methods use. Whenever rows are shown or hidden,
 * `positionItems` has to follow.
 */
#include "fw/shop/StoreTabGpu.h"

#include <algorithm>

#include "app/G.h"

namespace flitwen {
namespace {

constexpr double ROW_GAP = 4;  // art pixels
// A list scrolls this far beyond its end, which lifts the last row clear of the banner.
constexpr double SPARE_ROWS = 2;

}  // namespace

void StoreTabGpu::init(std::string_view name, Items rows, const Window& window) {
    items = std::move(rows);
    visibleHeight = window.visibleHeight;
    layer = window.content->emplaceChild<gpu::Sprite>();
    layer->setName(name);
    layer->setVisible(false);
    for (const auto& item : items) layer->addChild(item);
    stackRows();

    const double lowest = std::min(0.0, window.touchArea->height() - layer->height());
    slide.init(window.touchArea, layer->children(), layer, window.pitch, lowest, 0, window.onClick,
               nullptr);
}

void StoreTabGpu::open() {
    layer->setVisible(true);
    slide.addEventListeners(false);
}

void StoreTabGpu::close() {
    layer->setVisible(false);
    stopListening();
}

void StoreTabGpu::positionItems() {
    const double height = stackRows();
    // The limit is zero or negative: 600 visible, 900 stacked and a last row of 80 give 600 - 900
    // - 160 = -460. The list must have at least one row.
    slide.min = std::min(0.0, visibleHeight - height - SPARE_ROWS * items.back()->height());
}

double StoreTabGpu::stackRows() {
    double y = 0;
    for (const auto& item : items) {
        if (!item->visible()) continue;
        item->setY(y);
        if (item->itemHeight == StoreItemGpu::UNMEASURED) {
            // Measured in the row's own coordinates and then kept, so later changes to its
            // contents don't move the rows below.
            item->itemHeight = item->boundsIn(*item).bottom();
        }
        y += item->itemHeight + ROW_GAP * G::i().SCALE;
    }
    return y;
}

}  // namespace flitwen
