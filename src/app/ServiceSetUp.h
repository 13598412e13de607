#pragma once

#include <memory>

#include "platform/base/Trackable.h"

namespace zel {
class Vantrel;
}

namespace flitwen {

class G;

// The steps of the start-up that make the game's services and store them in the registry.
class ServiceSetUp : public virtual platform::Trackable {
public:
    explicit ServiceSetUp(G& registry) : g(registry) {}

    // The sounds then load beside the other steps; the music starts when they are in.
    void initSounds();
    void initGameCenter();
    // The older form, which makes sure that there is some scores manager.
    void initGameCenterOld();
    void initStoreKit();
    void initSharing();
    void initKiip();
    void initFlurry();
    // The game sets up no local notifications; the step only keeps its frame.
    void initPushNotification() {}
    void initScreenshotTaker();
    void initMediation();
    void initVersionCheck();
    void initVantrel();
    // The house ads as `initVantrel` makes and starts them, with the storage names that their
    // cache must keep clear of, the scheme probe, the box, the border and the saved country; not
    // yet in the registry.
    std::unique_ptr<zel::Vantrel> startVantrel() const;

private:
    void initSoundComplete();
    void initDebugPanel();

    G& g;
};

}  // namespace flitwen
