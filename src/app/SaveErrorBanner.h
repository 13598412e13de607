#pragma once

#include "platform/gpu/TextField.h"

namespace flitwen {

class G;

// The strip at the top of the screen that says a save has failed. A touch dismisses it.
class SaveErrorBanner : public gpu::TextField {
public:
    explicit SaveErrorBanner(const G& g);

private:
    void saveError_onMouseDown(gpu::TouchEvent& event);
};

}  // namespace flitwen
