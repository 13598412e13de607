#pragma once

#include <memory>
#include <string_view>

#include "platform/gpu/Sprite.h"

namespace flitwen {

// Makes a screen, hidden, on top of a layer, unless `screen` is set. Tells whether it did.
template <class T>
bool createScreen(std::shared_ptr<T>& screen, std::string_view name, gpu::Sprite& layer) {
    if (screen) return false;
    screen = layer.emplaceChild<T>();
    screen->setName(name);
    screen->setVisible(false);
    return true;
}

}  // namespace flitwen
