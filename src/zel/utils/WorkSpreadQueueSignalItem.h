#pragma once

#include "zel/signal/Signal.h"

namespace zel {

// A work queue's wait for a signal: a once-only listener that does nothing, whose absence shows
// that the signal has fired.
class WorkSpreadQueueSignalItem final : public virtual platform::Trackable {
public:
    template <class... Args>
    explicit WorkSpreadQueueSignalItem(Signal<Args...>& signal) {
        signal.add({this, &WorkSpreadQueueSignalItem::func}, true);
        isWaiting = {&signal, [this, &signal] {
                         return signal.hasFunction({this, &WorkSpreadQueueSignalItem::func});
                     }};
    }
    WorkSpreadQueueSignalItem(const WorkSpreadQueueSignalItem&) = delete;

    platform::Delegate<bool()> isWaiting;

private:
    void func() {}
};

}  // namespace zel
