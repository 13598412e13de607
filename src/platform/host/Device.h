#pragma once

#include <string>

namespace platform {

enum class HostKind { android, ios, mac, windows };

// The phone that the desktop pretends to be. The host fills it in before the app starts.
struct Device {
    static Device& i();

    // The screen, in pixels.
    int screenWidth = 640;
    int screenHeight = 1136;
    // "default" or "upsideDown" when held upright, "rotatedLeft" or "rotatedRight" when sideways.
    std::string orientation = "default";

    // The capability texts; `setHost` gives those of a typical device of that kind.
    std::string manufacturer = "Android Linux";
    std::string os = "Linux";
    std::string playerType = "Desktop";
    void setHost(HostKind kind);

    // The first preferred language, such as "ko-KR"; then its "ko" and its "KR" (or nothing).
    std::string localeTag = "en-US";
    std::string language() const;
    std::string region() const;

    // True in the debug build of the game.
    bool debugBuild = false;

    // What is installed, the app's private files, and the user's documents; no closing slash.
    std::string applicationFolder;
    std::string storageFolder;
    std::string documentsFolder;
};

}  // namespace platform
