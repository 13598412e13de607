#pragma once

#include <optional>

#include "platform/base/DisplayContainer.h"
#include "platform/gpu/DisplayObject.h"

namespace gpu {

// The container of the GPU display tree.
class Sprite : public platform::DisplayContainer<DisplayObject, Sprite> {
public:
    // Marks the content as rarely changing. It is a hint only: every container is batched afresh
    // each frame, which is cheap enough, so a change inside a flattened one shows at once.
    void flatten() { flattened = true; }
    void unflatten() { flattened = false; }
    bool isFlattened() const { return flattened; }

    platform::Rect contentBounds(const platform::Matrix& transform) const override;
    void paint(Painter& painter, const PaintState& state) override;

    // The size of the layout that was imported into the container.
    double savedWidth = 0;
    double savedHeight = 0;
    // In the container's own coordinates. What lies outside is not drawn, hit or measured.
    std::optional<platform::Rect> clipRect;

protected:
    DisplayObject* hitContent(platform::Point local, bool forTouch) override;

private:
    bool flattened = false;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace gpu
