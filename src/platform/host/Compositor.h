#pragma once

#include <memory>

#include "platform/classic/Overlay.h"
#include "platform/gpu/TexturePage.h"

namespace gpu {
class Painter;
}

namespace platform {

class Window;

// Makes the screen's picture: the GPU scene, and above it the classic display list.
class Compositor : public virtual Trackable {
public:
    explicit Compositor(Window& target);

    // Shows the present state. While the GPU scene's rendering is suspended, the last picture stays
    // unless something above it has changed.
    void draw();
    // The window has lost its picture.
    void invalidate() { stale = true; }
    // What `draw` would show.
    BitmapData capture();

private:
    void updateOverlay();
    void paintScene(gpu::Painter& painter);
    void paintScreen(gpu::Painter& painter);
    void captureScene(BitmapData& picture);

    Window& window;
    classic::Overlay overlay;
    // Null while the classic list shows nothing.
    std::shared_ptr<gpu::TexturePage> overlayPage;
    bool stale = true;
};

}  // namespace platform
