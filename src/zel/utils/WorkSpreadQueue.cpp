/*
 * Works through a queue of functions and waits, one frame at a time. Each update looks at the head
 * alone; once that is due it is taken off, run if it is a function, and reported through
 * `onProgress`, then `onEmpty` if nothing is left.
 */
#include "zel/utils/WorkSpreadQueue.h"

#include <algorithm>
#include <stdexcept>

#include "platform/base/Log.h"
#include "zel/utils/Juggler.h"

namespace zel {

WorkSpreadQueue& WorkSpreadQueue::queueFunction(const Function& func) {
    return queueFunctionMultiple({func});
}

WorkSpreadQueue& WorkSpreadQueue::queueFunctionMultiple(std::initializer_list<Function> funcs) {
    for (const Function& func : funcs) items.emplace_back(func);
    return *this;
}

WorkSpreadQueue& WorkSpreadQueue::queueFunctionFront(const Function& func) {
    return queueFunctionFrontMultiple({func});
}

WorkSpreadQueue& WorkSpreadQueue::queueFunctionFrontMultiple(
    std::initializer_list<Function> funcs) {
    // Each insertion goes before the last, so walking backwards keeps the given order: for A, B
    // the queue starts A, B.
    for (auto func = std::rbegin(funcs); func != std::rend(funcs); ++func)
        items.emplace_front(*func);
    return *this;
}

WorkSpreadQueue& WorkSpreadQueue::queueDelay(double seconds) {
    items.emplace_back(TimeWait{seconds});
    return *this;
}

WorkSpreadQueue& WorkSpreadQueue::queueDelayFrame(int frames) {
    items.emplace_back(FrameWait{std::max(0, frames)});
    return *this;
}

WorkSpreadQueue& WorkSpreadQueue::registerToJuggler(Juggler& j) {
    j.add(*this, "WorkSpreadQueue");
    const auto removeFromJuggler = [this, &j] {
        platform::log("[WorkSpreadQueue::removeFromJuggler]");
        j.remove(*this);
    };
    // Added as a once-only listener, so a queue that is to run again after emptying must be
    // registered again.
    onEmpty.add({&j, removeFromJuggler}, true);
    return *this;
}

void WorkSpreadQueue::update(double ds) {
    if (items.empty() || !isDue(items.front(), ds)) return;

    // Off the queue first, so that a function may queue more work at the front.
    const Item item = std::move(items.front());
    items.pop_front();
    if (const auto* func = std::get_if<Function>(&item)) (*func)();

    onProgress.dispatch(*this);
    // Checked after the function and the progress listeners, since either may have queued more.
    if (items.empty()) onEmpty.dispatch(*this);
}

bool WorkSpreadQueue::isDue(Item& item, double ds) {
    // With 2 frames the count goes 1, 0, -1, so the third update finishes the wait.
    if (auto* wait = std::get_if<FrameWait>(&item)) return --wait->frames < 0;
    if (auto* wait = std::get_if<TimeWait>(&item)) return (wait->seconds -= ds) < 0;
    if (auto* wait = std::get_if<SignalWait>(&item)) return !(*wait)->isWaiting();
    // An empty function throws before it is taken off, so it stays at the head.
    if (!std::get<Function>(item)) throw std::logic_error("WorkSpreadQueue : invalid work item");
    return true;
}

}  // namespace zel
