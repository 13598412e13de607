#pragma once

#include <memory>

#include "platform/base/DisplayState.h"

namespace platform {

// An object's place in a display tree. Each display list derives its own `Object` from this and
// its own `Container` from DisplayContainer, so the two kinds of tree cannot be mixed.
// A container shares ownership of its children; a child points back without owning.
template <class Object, class Container>
class DisplayNode : public DisplayState, public std::enable_shared_from_this<Object> {
public:
    Container* parent() const { return static_cast<Container*>(parent_); }

    // The topmost ancestor, or the object itself.
    Object& root() { return parent_ ? parent_->root() : static_cast<Object&>(*this); }

    // Destroys the object when its parent was its only owner.
    void removeFromParent() {
        if (parent_) parent()->removeChild(static_cast<Object&>(*this));
    }

    // From the object's own coordinates to those of the stage at the top of its tree.
    Matrix globalMatrix() const {
        return parent_ ? matrix().then(parent_->globalMatrix()) : matrix();
    }
    Point localToGlobal(Point local) const { return globalMatrix().apply(local); }
    Point globalToLocal(Point global) const { return globalMatrix().inverted().apply(global); }

    // The object's box in the coordinates of `space`, an object of the same tree.
    Rect boundsIn(const DisplayNode& space) const {
        if (&space == this) return contentBounds(Matrix());
        if (&space == parent_) return bounds();
        return contentBounds(globalMatrix().then(space.globalMatrix().inverted()));
    }

protected:
    // Called after the object was added to a container or taken out of one.
    virtual void parentChanged() {}

private:
    template <class, class, class>
    friend class DisplayContainer;
    Object* parent_ = nullptr;
};

}  // namespace platform
