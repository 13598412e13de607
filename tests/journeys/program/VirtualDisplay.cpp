#include "VirtualDisplay.h"

#include <cstring>

#include "platform/base/Text.h"
#include "platform/host/Files.h"

namespace test {
namespace {

using platform::concat;

// A little more than the game's shortest time between two flaps.
constexpr const char* KEY_INTERVAL_MILLIS = "160";
constexpr uint32_t OPAQUE = 0xFF000000;

}  // namespace

// The server writes its number when it is ready; the shell keeps that apart from its warnings.
VirtualDisplay::VirtualDisplay(platform::ScreenSize screenSize)
    : size(screenSize),
      server({"sh", "-c", R"(exec Xvfb "$@" 3>"$0")", folder / "number", "-displayfd", "3",
              "-noreset", "-nolisten", "tcp", "-fbdir", folder.path(), "-screen", "0",
              concat(size.width, 'x', size.height, "x24")}) {
    waitUntil("Xvfb", [this] {
        if (server.status()) throw std::runtime_error("Xvfb did not start: " + server.output());
        const std::string file = folder / "number";
        return platform::Files::isFile(file) &&
               (name = platform::Files::readText(file)).ends_with('\n');
    });
    name.pop_back();
}

// Killed outright, it would leave its socket behind.
VirtualDisplay::~VirtualDisplay() {
    server.terminate();
    server.wait();
}

Process::Command VirtualDisplay::command(const Process::Command& plain) const {
    Process::Command whole{"env", "DISPLAY=:" + name, "SDL_VIDEODRIVER=x11",
                           "SDL_AUDIODRIVER=dummy"};
    whole.insert(whole.end(), plain.begin(), plain.end());
    return whole;
}

void VirtualDisplay::click(platform::Point at) const {
    sendInput({"xdotool", "mousemove", concat(platform::toInt(at.x)), concat(platform::toInt(at.y)),
               "click", "1"});
}

void VirtualDisplay::press(const std::vector<std::string>& keys) const {
    Process::Command xdotool{"xdotool", "key", "--delay", KEY_INTERVAL_MILLIS};
    xdotool.insert(xdotool.end(), keys.begin(), keys.end());
    sendInput(xdotool);
}

void VirtualDisplay::sendInput(const Process::Command& xdotool) const {
    Process sender(command(xdotool));
    if (sender.wait() != 0) throw std::runtime_error("xdotool failed: " + sender.output());
}

// The server's screen is a file that ends with the pixels.
platform::BitmapData VirtualDisplay::shot() const {
    const platform::Bytes file = platform::Files::read(folder / "Xvfb_screen0");
    platform::BitmapData picture(size.width, size.height);
    const std::span<uint32_t> pixels = picture.editPixels();
    std::memcpy(pixels.data(), &file.at(file.size() - pixels.size_bytes()), pixels.size_bytes());
    for (uint32_t& pixel : pixels) pixel |= OPAQUE;
    return picture;
}

}  // namespace test
