#pragma once

namespace flitwen {

// The screen geometry: which of seven fixed portrait viewports the game is laid out in, and where
// that lies on the device's screen. Chosen once, at launch.
struct Viewport {
    // The largest viewport that fits an upright screen; one too small for any gets the smallest.
    static Viewport choose(double width, double height);

    // The screen in device pixels; WIDTH is the shorter side.
    double WIDTH = 0;
    double HEIGHT = 0;
    // The unit of every screen's layout.
    double VIEWPORT_WIDTH = 0;
    double VIEWPORT_HEIGHT = 0;
    // The share picture.
    double SCREENSHOT_WIDTH = 0;
    double SCREENSHOT_HEIGHT = 0;
    // Device pixels per viewport unit.
    double STAGE_SCALE = 1;
    // The left and top margins, in viewport units.
    double VIEWPORT_SX = 0;
    double VIEWPORT_SY = 0;
    // The viewport in device pixels.
    double VIEWPORT_SCALED_SX = 0;
    double VIEWPORT_SCALED_SY = 0;
    double VIEWPORT_SCALED_WIDTH = 0;
    double VIEWPORT_SCALED_HEIGHT = 0;
    // Viewport units per pixel of art.
    double SCALE = 1;
    // The bounds of the number of monsters in a row.
    double MOB_MIN = 0;
    double MOB_MAX = 0;
};

}  // namespace flitwen
