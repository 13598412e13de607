/*
 * Fills the layout's members from the StateGame symbol first, since only then are there samples to
 * take off the display.
 */
#include "fw/play/PlayLayout.h"

#include "app/G.h"
#include "zel/gpu/pack/GpuPackManager.h"

namespace flitwen {

PlayLayout::PlayLayout() {
    g.pm->importSymbol(*this, "StateGame", {"layerClouds", "world"});
    birdSample->removeFromParent();
    nestSample->removeFromParent();
    obstacle->removeFromParent();
    for (const Picture& sample : cloudSamples) sample->removeFromParent();
    for (const Picture& sample : lightSamples) sample->removeFromParent();
}

}  // namespace flitwen
