/*
 * Answers questions about the host by searching the texts that Device supplies. The OS family and
 * the screen size are kept in run-scoped structs, filled when they are first asked for; the other
 * answers are worked out anew at each call. `getDevice` is the one that takes the OS text apart
 * into words, while the `isDevice_` functions search it whole.
 */
#include "zel/SystemInfo.h"

#include <array>
#include <string>

#include "platform/base/RunScoped.h"
#include "platform/base/Text.h"
#include "platform/host/Device.h"

namespace zel::SystemInfo {
namespace {

using platform::Device;

// The search order: within a family the longer words come first.
constexpr std::array IOS_DEVICES{IPHONE_1G,    IPHONE_3G, IPHONE_3GS, IPHONE_4, IPHONE_4S,
                                 IPHONE_5PLUS, IPAD_1,    IPAD_2,     IPAD_3,   IPAD_4PLUS,
                                 TOUCH_1G,     TOUCH_2G,  TOUCH_3G,   TOUCH_4G, TOUCH_5PLUS};

bool contains(std::string_view text, std::string_view word) {
    return text.find(word) != std::string_view::npos;
}

// The flags are independent searches of one text, and all stay false when it names none of the
// four.
struct OsFamily {
    bool windows = contains(Device::i().manufacturer, "Windows");
    bool mac = contains(Device::i().manufacturer, "Macintosh");
    bool ios = contains(Device::i().manufacturer, "iOS");
    bool android = contains(Device::i().manufacturer, "Android");
};

// A desktop keeps its width and height whatever its orientation says. Elsewhere an orientation
// other than the two upright ones swaps them: 1024 by 768 becomes 768 by 1024.
platform::Point measureScreen() {
    const Device& device = Device::i();
    const double width = device.screenWidth;
    const double height = device.screenHeight;
    const bool upright = device.orientation == "default" || device.orientation == "upsideDown";
    if (isDesktop() || upright) return {width, height};
    return {height, width};
}

// `runScoped` is asked by type, so the kept size needs a type of its own.
struct Screen {
    platform::Point size = measureScreen();
};

}  // namespace

bool isOS_Windows() {
    return platform::runScoped<OsFamily>().windows;
}

bool isOS_Mac() {
    return platform::runScoped<OsFamily>().mac;
}

bool isOS_iOS() {
    return platform::runScoped<OsFamily>().ios;
}

bool isOS_Android() {
    return platform::runScoped<OsFamily>().android;
}

bool isDesktop() {
    return isOS_Mac() || isOS_Windows();
}

bool isDevice_iPhone() {
    return contains(Device::i().os, "iPhone");
}

bool isDevice_iPhone3() {
    return contains(Device::i().os, "iPhone2,1");
}

bool isDevice_iPhone4() {
    return contains(Device::i().os, "iPhone3,1");
}

bool isDevice_iPod() {
    return contains(Device::i().os, "iPod");
}

bool isDevice_iPodTouch5() {
    return contains(Device::i().os, "iPod5,1");
}

bool isDevice_iPad() {
    return contains(Device::i().os, "iPad");
}

bool isDevice_iPad1() {
    return contains(Device::i().os, "iPad1,1");
}

// The OS text of these devices reads "iPhone OS <version> <model>".
std::string_view getDevice() {
    const std::vector<std::string> words = platform::split(Device::i().os, ' ');
    // The model is read from the fourth word, so a shorter text, or one that starts differently,
    // is given up before `words[3]` is touched.
    if (words.size() < 4 || words[0] != "iPhone" || words[1] != "OS") return UNKNOWN;
    // The first match wins: "iPhone4,1" passes over the words for 1 to 3 and stops at "iPhone4",
    // while "iPhone5,2" falls through to the bare "iPhone". The result views a constant, so it
    // outlives `words`.
    for (const std::string_view model : IOS_DEVICES) {
        if (contains(words[3], model)) return model;
    }
    return UNKNOWN;
}

bool isPlayerApp() {
    // The match is exact, and every other player type counts as the plugin.
    return Device::i().playerType == "Desktop";
}

bool isPlayerPlugin() {
    return !isPlayerApp();
}

bool isDebugPlayer() {
    return isDebugBuild();
}

bool isDebugBuild() {
    return Device::i().debugBuild;
}

bool isReleaseBuild() {
    return !isDebugBuild();
}

platform::Point getScreenSize() {
    return platform::runScoped<Screen>().size;
}

}  // namespace zel::SystemInfo
