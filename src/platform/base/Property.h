#pragma once

#include <string_view>
#include <type_traits>

#include "platform/base/Numbers.h"
#include "platform/base/Trackable.h"

namespace platform {

// One numeric or Boolean property of one object, found by name once and then read and written
// directly. An empty property, or one whose object is gone, reads 0 and ignores writes.
class Property {
public:
    Property() = default;

    // Property::of<&Gauge::count, &Gauge::setCount>(*this)
    template <auto getter, auto setter, class Owner>
    static Property of(Owner& owner) {
        using Type = std::decay_t<decltype((owner.*getter)())>;
        return Property(
            owner, &owner,
            [](void* o) { return static_cast<double>((static_cast<Owner*>(o)->*getter)()); },
            [](void* o, double value) { (static_cast<Owner*>(o)->*setter)(convert<Type>(value)); });
    }

    // Property::field(*this, shakeX)
    template <class Type>
    static Property field(const Trackable& owner, Type& member) {
        return Property(
            owner, &member, [](void* m) { return static_cast<double>(*static_cast<Type*>(m)); },
            [](void* m, double value) { *static_cast<Type*>(m) = convert<Type>(value); });
    }

    explicit operator bool() const { return target && !lifetime.ended(); }
    double get() const { return *this ? read(target) : 0; }
    void set(double value) const {
        if (*this) write(target, value);
    }

private:
    using Reader = double (*)(void*);
    using Writer = void (*)(void*, double);

    Property(const Trackable& owner, void* address, Reader reader, Writer writer)
        : lifetime(owner), target(address), read(reader), write(writer) {}

    template <class Type>
    static Type convert(double value) {
        if constexpr (std::is_same_v<Type, int>) {
            return toInt(value);
        } else {
            return static_cast<Type>(value);
        }
    }

    Lifetime lifetime;
    void* target = nullptr;
    Reader read = nullptr;
    Writer write = nullptr;
};

// An object whose properties tweens can address by name. An override answers for its own names
// and passes the rest to its base; a name that nobody knows gives an empty property.
class PropertyOwner : public virtual Trackable {
public:
    virtual Property property(std::string_view name) = 0;
};

}  // namespace platform
