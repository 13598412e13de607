#pragma once

#include <cstddef>
#include <vector>

namespace bake {

inline constexpr int SAMPLE_RATE = 44100;

// Stereo samples at SAMPLE_RATE, where 1 is full scale. Both sides have the same length.
struct Audio {
    explicit Audio(size_t frames) : left(frames), right(frames) {}

    size_t frames() const { return left.size(); }

    std::vector<float> left;
    std::vector<float> right;
};

}  // namespace bake
