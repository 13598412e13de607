#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/base/DisplayNode.h"
#include "platform/base/Member.h"

namespace platform {

// The children of a container of either display list, bottom first. An index out of range, or an
// object that is not a child, throws. `Base` is `Object` or a class derived from it.
template <class Object, class Container, class Base = Object>
class DisplayContainer : public Base, public MemberOwner {
public:
    using Child = std::shared_ptr<Object>;

    ~DisplayContainer() override {
        for (const Child& child : children_) child->parent_ = nullptr;
    }

    const std::vector<Child>& children() const { return children_; }
    int numChildren() const { return static_cast<int>(children_.size()); }
    const Child& getChildAt(int index) const { return children_.at(static_cast<size_t>(index)); }

    // The lowest child of that name, or null.
    Child getChildByName(std::string_view childName) const {
        const auto found = std::ranges::find(children_, childName, &Object::name);
        return found == children_.end() ? nullptr : *found;
    }

    int getChildIndex(const Object& child) const {
        const auto found = std::ranges::find(children_, &child, &Child::get);
        if (found == children_.end()) throw std::invalid_argument("not a child of this container");
        return static_cast<int>(found - children_.begin());
    }

    // True for the container itself and for everything inside it.
    bool contains(const Object& object) const {
        const Object* node = &object;
        while (node && node != this) node = node->parent_;
        return node != nullptr;
    }

    // Adding takes the object out of its former parent; adding a child again moves it.
    void addChild(Child child) { addChildAt(std::move(child), numChildren()); }

    void addChildAt(Child child, int index) {
        if (!child) throw std::invalid_argument("a child must not be null");
        if (index < 0 || index > numChildren()) throw std::out_of_range("invalid child index");
        for (const Object* node = this; node; node = node->parent_) {
            if (node == child.get()) throw std::invalid_argument("a container cannot hold itself");
        }
        if (child->parent_ == this)
            return setChildIndex(*child, std::min(index, numChildren() - 1));

        child->removeFromParent();
        children_.insert(children_.begin() + index, child);
        adopt(*child, this);
    }

    // Makes an object and adds it on top.
    template <class T, class... Args>
    std::shared_ptr<T> emplaceChild(Args&&... args) {
        auto child = std::make_shared<T>(std::forward<Args>(args)...);
        addChild(child);
        return child;
    }

    Child removeChild(const Object& child) { return removeChildAt(getChildIndex(child)); }

    Child removeChildAt(int index) {
        Child child = getChildAt(index);
        children_.erase(children_.begin() + index);
        adopt(*child, nullptr);
        return child;
    }

    void removeChildren() {
        while (!children_.empty()) removeChildAt(numChildren() - 1);
    }

    void setChildIndex(const Object& child, int index) {
        if (index < 0 || index >= numChildren()) throw std::out_of_range("invalid child index");
        const auto from = children_.begin() + getChildIndex(child);
        const auto to = children_.begin() + index;
        if (from < to) {
            std::rotate(from, from + 1, to + 1);
        } else {
            std::rotate(to, from, from + 1);
        }
        this->changed();
    }

    // Hidden children count; children without any extent do not.
    Rect contentBounds(const Matrix& transform) const override {
        std::optional<Rect> all;
        for (const Child& child : children_) {
            const Rect box = child->contentBounds(child->matrix().then(transform));
            if (box.width != 0 || box.height != 0) all = all ? all->united(box) : box;
        }
        return all.value_or(Rect{transform.tx, transform.ty, 0, 0});
    }

private:
    void adopt(DisplayNode<Object, Container>& child, Object* newParent) {
        child.parent_ = newParent;
        this->changed();
        child.parentChanged();
    }

    std::vector<Child> children_;
};

}  // namespace platform
