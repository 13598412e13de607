#pragma once

#include "Process.h"
#include "platform/base/BitmapData.h"
#include "platform/host/HostOptions.h"

namespace test {

// An X server of its own, on a free display number, with a mouse, a keyboard and a readable screen.
class VirtualDisplay {
public:
    explicit VirtualDisplay(platform::ScreenSize screenSize);
    ~VirtualDisplay();

    // The command, made to run on this display and without sound.
    Process::Command command(const Process::Command& plain) const;

    void click(platform::Point at) const;
    // By their X names, such as "Left" and "space".
    void press(const std::vector<std::string>& keys) const;
    platform::BitmapData shot() const;

private:
    void sendInput(const Process::Command& xdotool) const;

    platform::ScreenSize size;
    TempFolder folder;
    Process server;
    std::string name;
};

}  // namespace test
