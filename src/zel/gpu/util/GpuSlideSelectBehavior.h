#pragma once

#include "platform/gpu/Animatable.h"
#include "platform/gpu/DisplayObject.h"
#include "zel/utils/SlideSelect.h"

namespace zel {

// Drag-to-scroll in the GPU display tree, stepped by the framework's juggler or by its owner.
// Items are tapped whether or not they are touchable.
class GpuSlideSelectBehavior final
    : public SlideSelect<GpuSlideSelectBehavior, gpu::DisplayObject, gpu::DisplayObject>,
      public gpu::Animatable {
public:
    explicit GpuSlideSelectBehavior(std::string_view axis = "x") : SlideSelect(axis) {}

    void advanceTime(double seconds) override { step(seconds); }

private:
    void startListening(bool includeEnterFrame) override;
    void stopListening() override;
    bool isUnderPointer(gpu::DisplayObject& item) const override;
    double pointer() const override { return strProp == "x" ? localPointer.x : localPointer.y; }

    void layerInteractive_onTouch(gpu::TouchEvent& event);

    platform::Point localPointer;
    platform::Point globalPointer;
};

}  // namespace zel
