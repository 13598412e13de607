#pragma once

#include "platform/gpu/Animatable.h"
#include "platform/gpu/TextField.h"

namespace gpu {

// A small box that shows the frame rate and the draw calls of a frame, its own included.
class StatsDisplay : public TextField, public Animatable {
public:
    StatsDisplay();

    void advanceTime(double seconds) override;

private:
    void show(double framesPerSecond);

    int frames = 0;
    double elapsed = 0;
};

}  // namespace gpu
