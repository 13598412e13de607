#pragma once

namespace platform {

// Decides when the next frame is due and how long it counts as. All times are in seconds.
class FramePacer {
public:
    explicit FramePacer(double now) : lastFrame(now) {}

    // Not above 0 when the frame is due.
    double timeLeft(double now, double frameRate) const;
    // Starts the frame and gives its length. One that is about on time counts as exactly on time,
    // so the jitter of waking up neither shows in motion nor slows the rate.
    double beginFrame(double now, double frameRate);

private:
    double lastFrame;
};

}  // namespace platform
