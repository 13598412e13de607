#pragma once

#include <memory>

#include "platform/gpu/Sprite.h"
#include "zel/collections/VectorMop.h"

namespace flitwen {

// A fixed set of display objects under one parent, lent by showing and taken back by hiding.
template <class T>
class GpuVisPool {
public:
    using Object = std::shared_ptr<T>;

    explicit GpuVisPool(gpu::Sprite& container) : parent(container) {}

    // Adds a hidden object, on top of its siblings.
    void push(const Object& dobj) {
        invisibles.push(dobj);
        dobj->setVisible(false);
        parent.addChild(dobj);
        // With room for all of them on either side, lending never allocates.
        visibles.vec.reserve(invisibles.vec.capacity());
    }

    // There must be a hidden object.
    T& pop() {
        const Object dobj = invisibles.pop();
        dobj->setVisible(true);
        visibles.push(dobj);
        isDirty = true;
        return *dobj;
    }

    // The last of `visibles` takes the object's place, so walk that list from its end.
    void giveBack(Object dobj) {
        visibles.remove(dobj);
        dobj->setVisible(false);
        invisibles.push(std::move(dobj));
        isDirty = true;
    }

    void setAll(bool visible) {
        if (visible) {
            while (invisibles.length > 0) pop();
        } else {
            while (visibles.length > 0) push(visibles.pop());
        }
    }

    gpu::Sprite& parent;
    // Set by `pop` and `giveBack`, for the owner to clear.
    bool isDirty = false;
    zel::VectorMop<Object> visibles;
    zel::VectorMop<Object> invisibles;
};

}  // namespace flitwen
