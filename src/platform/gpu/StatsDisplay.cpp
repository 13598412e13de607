/*
 * Counts frames and their time, and rewrites the text with the average rate about every half
 * second.
 */
#include "platform/gpu/StatsDisplay.h"

#include "platform/base/Text.h"
#include "platform/gpu/Renderer.h"

namespace gpu {
namespace {

constexpr double WIDTH = 84;
constexpr double HEIGHT = 40;
constexpr double FONT_SIZE = 14;
// Colour in the upper three bytes, opacity in the lowest: black at 0xC0 / 0xFF, about 0.75.
constexpr uint32_t BACKGROUND = 0x000000C0;
constexpr double UPDATE_SECONDS = 0.5;

}  // namespace

StatsDisplay::StatsDisplay() : TextField(WIDTH, HEIGHT, "", "monospace", FONT_SIZE, 0xFFFFFF) {
    setName("stats");
    setBackgroundColor(BACKGROUND);
    setTouchable(false);
    show(0);
}

void StatsDisplay::advanceTime(double seconds) {
    ++frames;
    elapsed += seconds;
    if (elapsed < UPDATE_SECONDS) return;
    // At least half a second has passed, so this never divides by zero; 30 frames in 0.5 seconds
    // show 60.
    show(frames / elapsed);
    frames = 0;
    elapsed = 0;
}

void StatsDisplay::show(double framesPerSecond) {
    const Renderer* renderer = Renderer::current();
    setText(platform::concat("FPS: ", platform::roundHalfUp(framesPerSecond),
                             "\nDRW: ", renderer ? renderer->drawCalls() : 0));
}

}  // namespace gpu
