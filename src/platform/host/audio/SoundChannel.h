#pragma once

#include <cstdint>

namespace platform {

// Names one play of a sound. It owns nothing and may be kept after the play has ended: it then
// reads a gain of 0 and does nothing.
class SoundChannel {
public:
    SoundChannel() = default;
    explicit SoundChannel(uint64_t playId) : id(playId) {}

    // Linear: 0 is silent, 1 the recorded level, and more is louder.
    double gain() const;
    void setGain(double value) const;
    // The end is not signalled.
    void stop() const;

    bool operator==(const SoundChannel&) const = default;

private:
    uint64_t id = 0;
};

}  // namespace platform
