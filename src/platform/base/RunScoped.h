#pragma once

#include <optional>

// A run is one life of the app, from launch to exit. The game has one run in its process, but
// tests have many, so what the app keeps "for ever" is kept here instead of in plain statics.
namespace platform {

void atRunEnd(void (*cleanUp)());

// Destroys every run-scoped object, the one whose construction finished last first.
void endRun();

namespace detail {
// A union, so that an object that outlives its run is not destroyed in an unknown order at exit.
template <class T>
union RunSlot {
    constexpr RunSlot() : value() {}
    ~RunSlot() {}
    std::optional<T> value;
};

template <class T>
inline RunSlot<T> runSlot;
}  // namespace detail

// The run's one T, made on first use.
template <class T>
T& runScoped() {
    std::optional<T>& slot = detail::runSlot<T>.value;
    if (!slot) [[unlikely]] {
        slot.emplace();
        atRunEnd([] { detail::runSlot<T>.value.reset(); });
    }
    return *slot;
}

// The run's T if it exists, else null: for destructors, which must not bring a service back.
template <class T>
T* findRunScoped() {
    std::optional<T>& slot = detail::runSlot<T>.value;
    return slot ? &*slot : nullptr;
}

}  // namespace platform
