#pragma once

#include <memory>

#include "platform/classic/Sprite.h"

namespace flitwen {

class G;
class StateLaunch;

// The root of the classic display list, in viewport units. Once on the stage it chooses the
// viewport, shows the launch screen and starts the GPU framework, whose root Main_Gpu takes over.
class Main : public classic::Sprite {
public:
    Main();

    // Shows the update dialog, once, when the version check has found a newer version.
    void checkAskVersionUpdate();
    // Fades a house ad in, if one is ready and this is not the first launch; false otherwise.
    bool showHouseAd();
    // Opens the game's store page if the device can.
    void handleRate();

    std::shared_ptr<StateLaunch> launch;

private:
    void init();
    void initStage();
    void initWidthHeight();
    void initViewportSize();
    void initGpu();
    // A design aid: logs how much of a row the monsters leave free, on average.
    static void testLeftSpace();

    G& g;
};

}  // namespace flitwen
