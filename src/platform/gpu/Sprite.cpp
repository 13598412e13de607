#include "platform/gpu/Sprite.h"

#include "platform/gpu/Painter.h"

namespace gpu {

using platform::Matrix;
using platform::Point;
using platform::Rect;

Rect Sprite::contentBounds(const Matrix& transform) const {
    const Rect content = DisplayContainer::contentBounds(transform);
    return clipRect ? content.intersected(transform.apply(*clipRect)) : content;
}

void Sprite::paint(Painter& painter, const PaintState& state) {
    const Rect outerClip = painter.clip();
    if (clipRect) painter.setClip(outerClip.intersected(state.transform.apply(*clipRect)));
    for (const Child& child : children()) {
        if (child->visible() && child->alpha() > 0) child->paint(painter, state.inside(*child));
    }
    if (clipRect) painter.setClip(outerClip);
}

DisplayObject* Sprite::hitContent(Point local, bool forTouch) {
    if (clipRect && !clipRect->contains(local)) return nullptr;
    for (auto child = children().rbegin(); child != children().rend(); ++child) {
        const Point inChild = (*child)->matrix().inverted().apply(local);
        if (DisplayObject* hit = (*child)->hitTest(inChild, forTouch)) return hit;
    }
    return nullptr;
}

}  // namespace gpu
