#pragma once

#include <stdexcept>
#include <vector>

#include "platform/base/Delegate.h"
#include "zel/collections/VectorMop.h"
#include "zel/utils/ScopeExit.h"

namespace zel {

// The observer list between the game's own objects: Signal<>, Signal<int>, Signal<Shop&>.
// Listeners run from the end of the list to its start, so newest first until a removal has moved
// the last one into a hole. A listener ends with its owner. The signal must outlive its dispatch.
template <class... Args>
class Signal final : public virtual platform::Trackable {
public:
    using Listener = platform::Delegate<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    // A listener added twice is called twice. One added during a dispatch joins after it.
    Signal& add(const Listener& func, bool justOnce = false) {
        if (!func) throw std::invalid_argument("[Signal::add] invalid arg: func == null");
        (isDispatching() ? pending : functions).push({func, justOnce});
        return *this;
    }

    // A listener removed during a dispatch is still called in it if its turn has not come yet.
    Signal& remove(const Listener& func) {
        const int index = functions.indexOf(func);
        if (index < 0) return *this;
        if (isDispatching()) {
            functions[index].justOnce = true;
        } else {
            functions.removeAt(index);
        }
        return *this;
    }

    // During a dispatch, listeners that will be dropped when it ends already count as absent.
    bool hasFunction(const Listener& func) const {
        const int index = functions.indexOf(func);
        return index >= 0 && !func.expired() && !(isDispatching() && functions[index].justOnce);
    }

    // Takes effect at once; listeners added earlier in a running dispatch still join after it.
    Signal& clear() {
        functions.clear();
        return *this;
    }
    Signal& init() { return clear(); }

    // A dispatch from inside a listener cannot loop: it reaches only the permanent listeners that
    // are not being called already.
    void dispatch(Args... args) {
        const bool nested = isDispatching();
        ++depth;
        const ScopeExit finish([this] {
            if (--depth == 0) settle();
        });
        // A cleared list keeps its slots, so the index stays valid and finds empty listeners.
        for (int i = functions.length - 1; i >= 0; --i) {
            if (nested && (functions[i].justOnce || functions[i].running)) continue;
            functions[i].running = true;
            const ScopeExit returned([this, i] { functions[i].running = false; });
            functions[i].func(args...);
        }
    }

private:
    static constexpr size_t INITIAL_ROOM = 3;

    struct Entry {
        Listener func;
        bool justOnce = false;
        bool running = false;

        bool operator==(const Listener& other) const { return func == other; }
    };

    bool isDispatching() const { return depth > 0; }

    void settle() {
        functions.removeIf(
            [](const Entry& entry) { return entry.justOnce || entry.func.expired(); });
        while (pending.length > 0) functions.push(pending.pop());
    }

    int depth = 0;
    VectorMop<Entry> functions{std::vector<Entry>(INITIAL_ROOM), false};
    VectorMop<Entry> pending{std::vector<Entry>(INITIAL_ROOM), false};
};

}  // namespace zel
