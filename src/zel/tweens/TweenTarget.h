#pragma once

#include <memory>
#include <string_view>

#include "platform/base/Property.h"

namespace zel {

// The object that a tween works on, given as a reference, a pointer or a layout member.
// It is not kept alive; once it is gone, its properties ignore writes.
class TweenTarget {
public:
    TweenTarget() = default;
    TweenTarget(platform::PropertyOwner& target) : object(&target), lifetime(target) {}
    TweenTarget(platform::PropertyOwner* target) {
        if (target) *this = *target;
    }
    template <class T>
    TweenTarget(const std::shared_ptr<T>& target) : TweenTarget(target.get()) {}

    // Null when the object is gone.
    platform::PropertyOwner* get() const { return lifetime.ended() ? nullptr : object; }

    platform::Property property(std::string_view name) const {
        return get() ? object->property(name) : platform::Property();
    }

private:
    platform::PropertyOwner* object = nullptr;
    platform::Lifetime lifetime;
};

}  // namespace zel
