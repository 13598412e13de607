#pragma once

#include <cstdint>

// What the game and the bare loop must agree on to be compared.
namespace bench {

inline constexpr int SCREEN_WIDTH = 640;
inline constexpr int SCREEN_HEIGHT = 1136;
inline constexpr int FRAME_RATE = 60;

// Frames that are drawn before the measuring starts, and frames that are measured.
inline constexpr int WARM_UP_FRAMES = 60;
inline constexpr int MEASURED_FRAMES = 300;

// A recorded flight is a folder with these two files. In the second, each frame is a header and
// its vertices: four to a quad, clockwise, laid out as SDL's, with straight colours.
inline constexpr const char* ATLAS_FILE = "/atlas.png";
inline constexpr const char* FRAMES_FILE = "/frames";

struct FrameHeader {
    uint32_t backgroundRgb;
    uint32_t numQuads;
};

}  // namespace bench
