#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "fw/shop/StoreItemGpu.h"
#include "zel/gpu/util/GpuSlideSelectBehavior.h"

namespace flitwen {

// One of the shop's lists: its rows, stacked in a container that a drag scrolls. It starts closed,
// and keeps its position while it is.
class StoreTabGpu {
public:
    using Items = std::vector<std::shared_ptr<StoreItemGpu>>;

    // What the three lists share.
    struct Window {
        gpu::SpritePtr content;
        gpu::DisplayObjectPtr touchArea;
        // From the top of the lists to the bottom of the screen.
        double visibleHeight = 0;
        double pitch = 0;
        zel::GpuSlideSelectBehavior::ClickListener onClick;
    };

    void init(std::string_view name, Items rows, const Window& window);

    void open();
    void close();
    // The list stays in sight, but no longer follows touches.
    void stopListening() { slide.removeEventListeners(); }
    void update(double ds) { slide.advanceTime(ds); }
    // Closes the gaps that hidden rows leave, and limits the scrolling to suit.
    void positionItems();

    // For a tab with a picture of its own; none has one.
    gpu::DisplayObjectPtr tab;
    Items items;
    gpu::SpritePtr layer;
    zel::GpuSlideSelectBehavior slide{"y"};

private:
    // Returns the height taken, with the gap below the last row.
    double stackRows();

    double visibleHeight = 0;
};

}  // namespace flitwen
