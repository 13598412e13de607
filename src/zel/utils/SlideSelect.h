#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "zel/utils/SlideMotion.h"

namespace zel {

// Drag-to-scroll with the objects of one display list: the touch area, the layer, and the items
// that can be tapped. `Self` adds that list's events and its hit test.
template <class Self, class Object, class Area>
class SlideSelect : public SlideMotion {
public:
    using Displays = std::vector<std::shared_ptr<Object>>;
    // What was tapped: one of the `displays`, or else the behaviour itself, when it has none.
    struct Tap {
        Self& behavior;
        Object* item = nullptr;
    };
    using ClickListener = platform::Delegate<void(const Tap&)>;

    Self& init(std::shared_ptr<Area> touchArea, std::optional<Displays> items,
               std::shared_ptr<Object> content, double pitch, double lowest, double highest,
               ClickListener clickListener, platform::Delegate<void()> moveListener,
               Signal<>::Listener tweenOverListener = nullptr, bool snap = true,
               bool stopEvents = true) {
        layerInteractive = std::move(touchArea);
        displays = std::move(items);
        layer = std::move(content);
        displayDelta = pitch;
        min = lowest;
        max = highest;
        onClick = clickListener;
        onMove = moveListener;
        onTweenOver.clear();
        if (tweenOverListener) onTweenOver.add(tweenOverListener);
        useSelectBehavior = snap;
        stopEventImmediatePropagation = stopEvents;
        attach(*layer);
        return self();
    }

    // Without the frame event, the owner steps the behaviour itself.
    Self& addEventListeners(bool includeEnterFrame = true) {
        if (!eventListenersAdded) startListening(includeEnterFrame);
        eventListenersAdded = true;
        return self();
    }

    // Completes a running glide and releases a press; the glide of that release waits for a step.
    Self& removeEventListeners() {
        completeGlide();
        if (eventListenersAdded) stopListening();
        eventListenersAdded = false;
        onMouseUp();
        return self();
    }

    std::shared_ptr<Area> layerInteractive;
    // The behaviour's own list: an owner that makes items after `init` appends them here. The first
    // visible one under the pointer is tapped; null entries are skipped.
    std::optional<Displays> displays;
    std::shared_ptr<Object> layer;
    ClickListener onClick;
    // A release that was no tap on an item.
    Signal<Self&> onMouseUpSignal;

protected:
    using SlideMotion::SlideMotion;

    virtual void startListening(bool includeEnterFrame) = 0;
    virtual void stopListening() = 0;
    virtual bool isUnderPointer(Object& item) const = 0;

private:
    Self& self() { return static_cast<Self&>(*this); }

    bool tap() final {
        if (!displays) {
            onClick({self()});
            return false;
        }
        const auto hit = std::ranges::find_if(*displays, [this](const auto& item) {
            return item && item->visible() && isUnderPointer(*item);
        });
        if (hit == displays->end()) return false;
        const std::shared_ptr<Object> item = *hit;
        endPress();
        onClick({self(), item.get()});
        return true;
    }

    void releasedWithoutTap() final { onMouseUpSignal.dispatch(self()); }
};

}  // namespace zel
