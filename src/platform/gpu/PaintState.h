#pragma once

#include <algorithm>

#include "platform/base/DisplayState.h"

namespace gpu {

// What an object inherits from the tree above it while it is drawn.
struct PaintState {
    // To the pixels of the render target.
    platform::Matrix transform;
    double alpha = 1;
    platform::BlendMode blendMode = platform::BlendMode::normal;

    // A child in the normal blend mode takes that of its parent.
    PaintState inside(const platform::DisplayState& child) const {
        const bool inherits = child.blendMode() == platform::BlendMode::normal;
        return {child.matrix().then(transform), alpha * std::min(child.alpha(), 1.0),
                inherits ? blendMode : child.blendMode()};
    }
};

}  // namespace gpu
