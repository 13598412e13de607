#pragma once

#include "platform/base/BitmapData.h"
#include "platform/classic/Draw.h"
#include "platform/classic/Sprite.h"
#include "platform/classic/StageInput.h"

namespace classic {

enum class StageAlign { center, topLeft };
enum class StageScaleMode { showAll, noScale };

// The root of the classic display list. It is the device's screen, in pixels.
class Stage : public Sprite {
public:
    static Stage& i();

    Stage() { className = "Stage"; }

    int fullScreenWidth() const;
    int fullScreenHeight() const;

    // Whether anything would be drawn.
    bool hasVisibleContent() const;

    // Draws the screen as the player sees it: the colour, the GPU scene, then this list.
    void capture(platform::BitmapData& target) const;
    // How `capture` gets the GPU scene; the host sets it.
    platform::Delegate<void(platform::BitmapData&)> drawScene;

    // What shows where neither display list draws.
    uint32_t color = 0xFFFFFF;
    Quality quality = Quality::high;
    // The stage is exactly as large as the screen, so every choice of these two looks the same.
    StageAlign align = StageAlign::center;
    StageScaleMode scaleMode = StageScaleMode::showAll;

    StageInput input{*this};
};

}  // namespace classic
