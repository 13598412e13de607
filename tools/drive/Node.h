#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/DisplayState.h"

namespace drive {

class App;

// A visible object of either display list, as it was at one moment.
struct Node {
    // From the screen that holds it, or from "classic"; an object without a name goes by its index.
    std::string path;
    // In device pixels.
    platform::Rect rect;
    // These two take the ancestors into account.
    double alpha = 1;
    bool touchable = true;
    std::optional<std::string> text;
    std::optional<std::string> picture;
    // A picture's size in its own pixels (texels), where it has one.
    std::optional<platform::Point> texels;
    // The device pixels that an upright picture of the GPU list covers as drawn, and whether it
    // is smoothed there.
    std::optional<platform::Rect> pixels;
    bool smoothed = false;
    // Rotated or skewed on the screen, by itself or by an ancestor: drawn off the pixel grid.
    bool turned = false;
    // A tween is running on it or on an ancestor.
    bool moving = false;
    std::shared_ptr<platform::DisplayState> object;
};

// Every object whose own and whose ancestors' visible flags are set, bottom first. The nameless
// layers that hold the screens are left out.
std::vector<Node> visibleNodes(const App& app);

}  // namespace drive
