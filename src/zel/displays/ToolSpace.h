#pragma once

#include <memory>

#include "zel/displays/MultipleBitmap.h"

// The space that the developer tools are laid out in, whatever the screen.
namespace zel::ToolSpace {

inline constexpr double WIDTH = 320;
inline constexpr double HEIGHT = 480;

// A white veil over the whole space, which keeps the pointer from what lies beneath.
inline std::shared_ptr<MultipleBitmap> addBackdrop(classic::Sprite& parent, double alpha) {
    const auto backdrop = parent.emplaceChild<MultipleBitmap>();
    backdrop->add(std::make_shared<platform::BitmapData>(2, 2, false), 0, 0, WIDTH, HEIGHT);
    backdrop->setAlpha(alpha);
    return backdrop;
}

}  // namespace zel::ToolSpace
