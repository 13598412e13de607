#pragma once

#include <string_view>

#include "platform/gpu/Touch.h"
#include "platform/host/Compositor.h"
#include "platform/host/DataFolderLock.h"
#include "platform/host/HostOptions.h"
#include "platform/host/Window.h"

namespace platform {

// The device during one run of the app: it sets the platform up, and is the one door through which
// frames, input and lifecycle events come in. Whoever owns it decides when they do.
// An exception from the app is logged and goes no further, unless it is a FatalError.
class Host {
public:
    // Starts a new run. Throws FatalError when the data folder is taken, the settings are bad, or
    // there can be no window.
    explicit Host(const HostOptions& options);
    Host(const Host&) = delete;

    // Starts the app; any exception is fatal here.
    void launch(const Delegate<void()>& entry);
    // Delivers what has finished since the last frame, then runs a frame of that length.
    void update(double seconds);
    void draw();
    // Runs other code of the app under the same protection.
    void guard(const Delegate<void()>& action);

    // The classic display list is asked first; what it leaves goes to the GPU scene or the app.
    void pointerDown(Point at);
    void pointerMove(Point at);
    void pointerUp(Point at);
    void keyDown(int keyCode, char character = 0);
    // Into the input field in focus; else, while keys type characters, each character that has a
    // key code arrives as that key, carrying the character. The others are dropped.
    void textInput(std::string_view typed);
    static bool takesCharactersAsKeys();

    void activate();
    void deactivate();
    void suspend();
    // Tells the app that it is about to end.
    void close();

    Window& window() { return window_; }
    Compositor& compositor() { return compositor_; }

private:
    // Fills in the device and the settings, and holds the data folder.
    struct Setup {
        explicit Setup(const HostOptions& options);
        Setup(const Setup&) = delete;
        ~Setup();

        std::optional<DataFolderLock> lock;
        bool wasVerbose;
    };
    // The app goes before the window that it draws on.
    struct RunEnd {
        ~RunEnd();
    };

    static void touch(gpu::TouchPhase phase, Point at);

    Setup setup;
    Window window_;
    Compositor compositor_;
    RunEnd runEnd;
    bool pointerIsDown = false;
};

}  // namespace platform
