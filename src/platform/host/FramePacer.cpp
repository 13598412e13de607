#include "platform/host/FramePacer.h"

#include <algorithm>

namespace platform {
namespace {

// After a longer stall, such as the machine's sleep, the game goes on from where it was.
constexpr double LONGEST_STALL = 0.25;

}  // namespace

double FramePacer::timeLeft(double now, double frameRate) const {
    return lastFrame + 1 / frameRate - now;
}

double FramePacer::beginFrame(double now, double frameRate) {
    const double interval = 1 / frameRate;
    const double lateness = -timeLeft(now, frameRate);
    if (lateness < interval) {
        lastFrame += interval;
        return interval;
    }
    lastFrame = now;
    return interval + std::min(lateness, LONGEST_STALL);
}

}  // namespace platform
