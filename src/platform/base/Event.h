#pragma once

#include <algorithm>
#include <vector>

#include "platform/base/Delegate.h"

namespace platform {

// Something the platform reports. Listeners run oldest first and are registered at most once.
// A listener may add or remove listeners, or destroy the event's owner: one that is removed is
// not called again, one that is added waits for the next dispatch.
template <class... Args>
class Event {
public:
    using Listener = Delegate<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() {
        for (Dispatch* dispatch = running; dispatch; dispatch = dispatch->outer) {
            dispatch->event = nullptr;
        }
    }

    void add(const Listener& listener) {
        if (listener && !has(listener)) listeners.push_back(listener);
    }

    void remove(const Listener& listener) {
        std::ranges::replace(listeners, listener, Listener());
        compact();
    }

    void clear() {
        std::ranges::fill(listeners, Listener());
        compact();
    }

    bool has(const Listener& listener) const {
        return std::ranges::find(listeners, listener) != listeners.end();
    }

    bool empty() const { return std::ranges::all_of(listeners, isDead); }

    void dispatch(Args... args) {
        dispatchUntil([] { return false; }, args...);
    }

    // Stops before the next listener as soon as `stopped()` holds.
    template <class Predicate>
    void dispatchUntil(Predicate stopped, Args... args) {
        if (listeners.empty()) return;
        Dispatch dispatch(*this);
        const size_t count = listeners.size();
        for (size_t i = 0; i < count && dispatch.event && !stopped(); ++i) listeners[i](args...);
    }

private:
    struct Dispatch {
        explicit Dispatch(Event& source) : event(&source), outer(source.running) {
            source.running = this;
        }
        Dispatch(const Dispatch&) = delete;
        ~Dispatch() {
            if (!event) return;
            event->running = outer;
            event->compact();
        }
        Event* event;  // null once the event is destroyed
        Dispatch* outer;
    };

    static bool isDead(const Listener& listener) { return !listener || listener.expired(); }

    void compact() {
        if (!running) std::erase_if(listeners, isDead);
    }

    std::vector<Listener> listeners;
    Dispatch* running = nullptr;
};

}  // namespace platform
