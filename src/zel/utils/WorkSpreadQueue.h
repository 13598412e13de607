#pragma once

#include <deque>
#include <initializer_list>
#include <memory>
#include <variant>

#include "zel/signal/Signal.h"
#include "zel/utils/IUpdate.h"
#include "zel/utils/WorkSpreadQueueSignalItem.h"

namespace zel {

class Juggler;

// Spreads long work over many frames: at most one item, a function or a wait, finishes per frame.
class WorkSpreadQueue : public IUpdate {
public:
    using Function = platform::Delegate<void()>;

    WorkSpreadQueue& queueFunction(const Function& func);
    WorkSpreadQueue& queueFunctionMultiple(std::initializer_list<Function> funcs);
    WorkSpreadQueue& queueFunctionFront(const Function& func);
    // The first function becomes the head.
    WorkSpreadQueue& queueFunctionFrontMultiple(std::initializer_list<Function> funcs);

    // Over once the time is strictly exceeded.
    WorkSpreadQueue& queueDelay(double seconds);
    // Holds the head for `frames` + 1 frames.
    WorkSpreadQueue& queueDelayFrame(int frames);

    // A dispatch counts from now on, even before the item has reached the head.
    template <class... Args>
    WorkSpreadQueue& queueSignal(Signal<Args...>& signal) {
        items.emplace_back(std::make_unique<WorkSpreadQueueSignalItem>(signal));
        return *this;
    }
    template <class... Args>
    WorkSpreadQueue& queueSignalFront(Signal<Args...>& signal) {
        items.emplace_front(std::make_unique<WorkSpreadQueueSignalItem>(signal));
        return *this;
    }

    // The queue stays on the juggler until its next `onEmpty`.
    WorkSpreadQueue& registerToJuggler(Juggler& j);

    void update(double ds) override;

    Signal<WorkSpreadQueue&> onProgress;
    Signal<WorkSpreadQueue&> onEmpty;

private:
    struct FrameWait {
        int frames;
    };
    struct TimeWait {
        double seconds;
    };
    using SignalWait = std::unique_ptr<WorkSpreadQueueSignalItem>;
    using Item = std::variant<FrameWait, TimeWait, Function, SignalWait>;

    // Gives the head item its frame, and tells whether it is through waiting.
    static bool isDue(Item& item, double ds);

    std::deque<Item> items;
};

}  // namespace zel
