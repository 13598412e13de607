#pragma once

#include <array>

#include "fw/Screen.h"
#include "platform/gpu/Image.h"

namespace flitwen {

// The members of the play screen's layout. As the screen's base class it has imported them before
// the screen's parts are made, each of which picks its own.
class PlayLayout : public Screen {
public:
    using Picture = platform::Member<gpu::Image>;
    using Samples = std::array<Picture, 5>;

    // Moves at half the camera's speed.
    platform::Member<gpu::Sprite> layerClouds{*this, "layerClouds"};
    // Its y is the camera.
    platform::Member<gpu::Sprite> world{*this, "world"};

    // Fixed at the top of the screen.
    Picture skyGradient{*this, "skyGradient"};
    Picture bg{*this, "bg"};
    Picture btnPause{*this, "btnPause"};
    Picture btnPauseHitArea{*this, "btnPauseHitArea"};
    Picture obstacleHitEffect{*this, "obstacleHitEffect"};
    platform::Member<gpu::DisplayObject> ghost{*this, "ghost"};
    Picture msgReady{*this, "msgReady"};
    Picture imgTutorialLeft{*this, "imgTutorialLeft"};
    Picture imgTutorialRight{*this, "imgTutorialRight"};

    // These are off the display: they only lend their textures, sizes or places.
    Picture nestSample{*this, "nestSample"};
    Picture birdSample{*this, "birdSample"};
    Picture obstacle{*this, "obstacle"};
    Samples cloudSamples{{{*this, "cloudSample"},
                          {*this, "cloudSample2"},
                          {*this, "cloudSample3"},
                          {*this, "cloudSample4"},
                          {*this, "cloudSample5"}}};
    Samples lightSamples{{{*this, "lightSample"},
                          {*this, "lightSample2"},
                          {*this, "lightSample3"},
                          {*this, "lightSample4"},
                          {*this, "lightSample5"}}};

protected:
    PlayLayout();
};

}  // namespace flitwen
