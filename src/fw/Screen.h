#pragma once

#include <cstdint>

#include "fw/Fade.h"
#include "platform/gpu/Sprite.h"
#include "platform/host/Application.h"

namespace gpu {
class TouchEvent;
}

namespace flitwen {

class G;

// What every screen and popup shares: one fade at a time, and a frame function and a key listener
// that are registered at most once however often it is shown. A popup that is shown holds the
// keys of every screen and popup beneath it.
class Screen : public gpu::Sprite {
public:
    using TouchHandler = platform::Delegate<void(gpu::TouchEvent&)>;

    // Hands a key to the listeners of `G::onKeyDown`. While a popup is shown the topmost one alone
    // answers it, and no screen that listens hears it.
    static void dispatchKey(platform::KeyEvent& event);
    // Whether a popup, or an overlay of the classic list, takes the keys before every screen.
    static bool keysTakenAbove();

    // Makes a member touchable and calls `handler` when a touch begins on it.
    static void wireButton(gpu::DisplayObject& button, const TouchHandler& handler);
    // The same for a touch area, which is also made transparent.
    static void wireHitArea(gpu::DisplayObject& area, const TouchHandler& handler);

    // From the start of a showing until the screen is told to hide, whatever its fade.
    bool isUpdating() const { return updating; }

protected:
    static constexpr double FADE_SECONDS = 0.3;

    Screen();

    // Each cancels the fade before it, with whatever that was to do at its end, and returns the
    // running tween so that the caller can add to its end.
    zel::ManualEasyTween& fadeIn(double seconds = FADE_SECONDS, double fromAlpha = 0);
    // The screen is invisible at the end.
    zel::ManualEasyTween& fadeOut(double seconds = FADE_SECONDS);
    // Cancels any fade.
    void hideAtOnce();
    // A screen that comes and goes with a fade takes touches only once it has faded in, and
    // neither touches nor keys from the moment it starts to fade out.
    zel::ManualEasyTween& enter(double seconds = FADE_SECONDS);
    zel::ManualEasyTween& leave();

    // While on, `update` runs every frame and `onKeyDown` for every key.
    void setUpdating(bool on);
    void setListeningToKeys(bool on);
    virtual void update(double /*ds*/) {}
    virtual void onKeyDown(platform::KeyEvent& /*event*/) {}
    // For how long, in seconds, this screen has heard the keys with nothing above it to take them
    // first: the keys that follow close on those that closed a popup are still the same burst.
    double keysOwnedFor() const;
    // A popup that is shown holds the keys of all beneath it, and answers them itself.
    virtual bool holdsKeys() const { return false; }
    virtual void answerKey(platform::KeyEvent& /*event*/) {}

    G& g;

private:
    // Drawn last, so topmost first; what lies inside a screen is that screen's own affair.
    static Screen* topmostKeyHolder(gpu::DisplayObject& object);
    void relayKey(platform::KeyEvent& event);
    void frame(double ds);

    Fade fade{*this};
    bool updating = false;
    bool listeningToKeys = false;
    // By the run's clock.
    int32_t listeningSince = 0;
};

}  // namespace flitwen
