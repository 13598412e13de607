#pragma once

#include "platform/classic/Sprite.h"

namespace zel {

// A classic sprite that lets the pointer through, children and all.
class GameSprite : public classic::Sprite {
public:
    GameSprite() {
        className = "GameSprite";
        mouseEnabled = mouseChildren = false;
    }
};

}  // namespace zel
