#include "platform/gpu/Sprite.h"

#include "platform/gpu/Painter.h"

namespace gpu {

using platform::Matrix;
using platform::Point;
using platform::Rect;

namespace {

constexpr size_t CACHE_LINE = 64;

// By the next frame, the tree has left the processor's cache. Asking for all children at once is
// much faster than waiting for each in its turn.
void prefetch(const DisplayObject& object) {
    const auto* bytes = reinterpret_cast<const char*>(&object);
    for (size_t at = 0; at < sizeof(Sprite); at += CACHE_LINE) __builtin_prefetch(bytes + at);
}

}  // namespace

Rect Sprite::contentBounds(const Matrix& transform) const {
    const Rect content = DisplayContainer::contentBounds(transform);
    return clipRect ? content.intersected(transform.apply(*clipRect)) : content;
}

void Sprite::paint(Painter& painter, const PaintState& state) {
    const Rect outerClip = painter.clip();
    if (clipRect) painter.setClip(outerClip.intersected(state.transform.apply(*clipRect)));
    for (const Child& child : children()) prefetch(*child);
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
