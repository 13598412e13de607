#pragma once

#include "platform/host/Application.h"

namespace flitwen {

class G;

// Turns the platform's lifecycle events into a paused, silent, slow-running app and back, and
// passes its keys on to the screens.
class Lifecycle : public virtual platform::Trackable {
public:
    static constexpr double ACTIVE_FRAME_RATE = 60;
    static constexpr double DEACTIVATED_FRAME_RATE = 2;

    explicit Lifecycle(G& registry) : g(registry) {}

    // Until these are called, the events and the keys are left to the platform.
    void initNativeEvents();
    void listenToKeys();

    void applySavedSoundFlags();

private:
    void onActivate();
    void onDeactivate();
    void onSuspend();
    void onExiting();
    void onKeyDown(platform::KeyEvent& event);

    G& g;
    bool deactivated = false;
};

}  // namespace flitwen
