#pragma once

#include <algorithm>
#include <climits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/Member.h"

namespace zel {

// The stacking operations that the classic and the GPU display list have in common. Lists are
// taken by value where they may be a container's own. An object that is not where an operation
// needs it throws.
template <class Object, class Container>
class DisplayTreeUtil {
public:
    using ObjectPtr = std::shared_ptr<Object>;
    using Objects = std::vector<ObjectPtr>;

    // The largest int for an empty list.
    static int dobjGetMinChildIndex(const Objects& objects) {
        int lowest = INT_MAX;
        for (const ObjectPtr& object : objects) lowest = std::min(lowest, childIndex(*object));
        return lowest;
    }

    // The smallest int for an empty list.
    static int dobjGetMaxChildIndex(const Objects& objects) {
        int highest = INT_MIN;
        for (const ObjectPtr& object : objects) highest = std::max(highest, childIndex(*object));
        return highest;
    }

    static void dobjRemoveFromParent(Object* object) {
        if (object) object->removeFromParent();
    }

    // Puts `to` in the place of `from`.
    template <class T>
    static std::shared_ptr<T> dobjSwitch(Object& from, std::shared_ptr<T> to) {
        const int index = childIndex(from);
        from.parent()->addChildAt(to, index);
        from.removeFromParent();
        return to;
    }

    static Container& dcAddChildren(Container& to, Objects objects) {
        for (ObjectPtr& object : objects) to.addChild(std::move(object));
        return to;
    }

    static void dcRemoveChildren(Container& container, Objects objects) {
        for (const ObjectPtr& object : objects) container.removeChild(*object);
    }

protected:
    // Moves the children of `from` on top of `to` and into its members of the same names, with an
    // empty `Layer` in place of each one named in `layerNames`, and shows each to `moved`.
    template <class Layer, class Visitor>
    static void importChildren(Container& from, Container& to,
                               const std::vector<std::string>& layerNames, bool ignoreTypeError,
                               Visitor moved) {
        if (&from == &to) throw std::invalid_argument("a container cannot import itself");
        while (from.numChildren() > 0) {
            ObjectPtr child = from.removeChildAt(0);
            if (std::ranges::find(layerNames, child->name()) != layerNames.end()) {
                child = layerFor<Layer>(*child);
            }
            try {
                to.storeMember(child->name(), child);
            } catch (const platform::MemberTypeError&) {
                if (!ignoreTypeError) throw;
            }
            to.addChild(child);
            moved(*child);
        }
    }

private:
    static int childIndex(const Object& object) {
        if (!object.parent()) throw std::invalid_argument("the object has no parent");
        return object.parent()->getChildIndex(object);
    }

    template <class Layer>
    static ObjectPtr layerFor(const Object& object) {
        const auto layer = std::make_shared<Layer>(object.width(), object.height());
        layer->setPosition(object.x(), object.y());
        layer->setName(object.name());
        return layer;
    }
};

}  // namespace zel
