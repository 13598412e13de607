#pragma once

#include "zel/tweens/TweenHandle.h"

namespace gpu {
class DisplayObject;
}

namespace flitwen {

// The one running fade of a display object. A new fade cancels the one before it, together with
// whatever that was to do at its end, so a late fade-out never hides what was shown again.
class Fade {
public:
    explicit Fade(gpu::DisplayObject& object) : target(object) {}

    // The first three return the running tween, so that the caller can add to its end.
    zel::ManualEasyTween& start(double fromAlpha, double toAlpha, double seconds);
    // Visible from the start.
    zel::ManualEasyTween& in(double seconds, double fromAlpha = 0);
    // Invisible at the end.
    zel::ManualEasyTween& out(double seconds, double fromAlpha = 1);
    // Visible and opaque at once.
    void reset();
    void stop() { tween.stop(); }

private:
    gpu::DisplayObject& target;
    zel::TweenHandle tween;
};

}  // namespace flitwen
