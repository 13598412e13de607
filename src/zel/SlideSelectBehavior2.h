#pragma once

#include "platform/classic/InteractiveObject.h"
#include "zel/ElapsedTimer.h"
#include "zel/utils/SlideSelect.h"

namespace zel {

// Drag-to-scroll on the classic display list, with a frame clock of its own. A pointer that leaves
// the touch area ends the press.
class SlideSelectBehavior2 final
    : public SlideSelect<SlideSelectBehavior2, classic::DisplayObject, classic::InteractiveObject> {
public:
    static constexpr int MAX_STEP_MILLIS = 50;

    explicit SlideSelectBehavior2(std::string_view pointerAxis = "mouseX",
                                  std::string_view axis = "x")
        : SlideSelect(axis), strMouse(pointerAxis) {}

    void update(double seconds) { step(seconds); }

    // The touch area's property that gives the pointer: "mouseX" or "mouseY".
    const std::string strMouse;
    ElapsedTimer elapsedTimer{MAX_STEP_MILLIS};

private:
    void startListening(bool includeEnterFrame) override;
    void stopListening() override;
    bool isUnderPointer(classic::DisplayObject& item) const override;
    double pointer() const override;

    void layerInteractive_onEnterFrame() { update(elapsedTimer.getElapsedSeconds()); }
    void layerInteractive_onMouseDown(classic::MouseEvent& event);
    void layerInteractive_onMouseUp(classic::MouseEvent& event);
    bool takes(classic::MouseEvent& event) const;
};

}  // namespace zel
