/*
 * Finds which object takes the pointer by going down the tree, topmost child first, and falling
 * back on the sprite itself. `mouseTargetAt` and `mouseTargetIn` call each other for nested
 * sprites, with the position kept in stage coordinates until a single object is tested.
 */
#include "platform/classic/Sprite.h"

namespace classic {

using platform::Matrix;
using platform::Point;
using platform::Rect;

InteractiveObject* Sprite::mouseTargetAt(Point global) {
    if (mouseChildren) {
        // Later children lie above earlier ones, so the search runs from the end. A child that
        // yields nothing lets the search go on to those beneath it.
        for (int index = numChildren() - 1; index >= 0; --index) {
            if (auto* target = mouseTargetIn(*getChildAt(index), global)) return target;
        }
    }
    if (!mouseEnabled) return nullptr;
    if (hitArea) return hitArea->covers(hitArea->globalToLocal(global)) ? this : nullptr;
    const Point local = globalToLocal(global);
    // With `mouseChildren` on, the children have had their turn above, so only the sprite's own
    // drawing is left to ask. With it off, `covers` counts them as part of the sprite.
    return (mouseChildren ? graphics.covers(local) : covers(local)) ? this : nullptr;
}

InteractiveObject* Sprite::mouseTargetIn(DisplayObject& child, Point global) {
    if (!child.visible()) return nullptr;
    if (auto* sprite = dynamic_cast<Sprite*>(&child)) return sprite->mouseTargetAt(global);

    auto* interactive = dynamic_cast<InteractiveObject*>(&child);
    // Once there is a hit area, it alone decides for the sprite, so plain children no longer catch
    // the pointer on its behalf.
    if (!interactive && hitArea) return nullptr;
    InteractiveObject* taker = interactive ? interactive : this;
    return taker->mouseEnabled && child.covers(child.globalToLocal(global)) ? taker : nullptr;
}

bool Sprite::covers(Point local) const {
    return graphics.covers(local) ||
           std::ranges::any_of(children(), [local](const DisplayObjectPtr& child) {
               return child->visible() && child->covers(child->matrix().inverted().apply(local));
           });
}

Rect Sprite::contentBounds(const Matrix& transform) const {
    const Rect ofChildren = DisplayContainer::contentBounds(transform);
    if (graphics.empty()) return ofChildren;
    const Rect drawn = transform.apply(graphics.bounds());
    // An empty box of children is left out of the union, so the bounds are then those of the
    // drawing alone.
    return ofChildren.width == 0 && ofChildren.height == 0 ? drawn : drawn.united(ofChildren);
}

void Sprite::paint(Canvas& canvas, const Matrix& transform) const {
    graphics.paint(canvas, transform, *this);
}

}  // namespace classic
