#pragma once

#include "platform/gpu/Image.h"

namespace flitwen {

// Makes one monster blink at uneven times. A monster that was hit keeps that face.
class MonsterAnimationGpu {
public:
    // Seconds. Now and then the eyes stay open only as long as they close, for a double blink.
    static constexpr double INTERVAL_OPEN_MIN = 1;
    static constexpr double INTERVAL_OPEN_MAX = 3;
    static constexpr double INTERVAL_CLOSE_MIN = 0.25;
    static constexpr double INTERVAL_CLOSE_MAX = 0.45;

    explicit MonsterAnimationGpu(gpu::ImagePtr image);

    void update(double ds) {
        timeLeft -= ds;
        if (timeLeft < 0) toggle();
    }

    gpu::ImagePtr bmp;
    double timeLeft;
    // What the last switch did to the eyes.
    bool open = false;

private:
    void toggle();
};

}  // namespace flitwen
