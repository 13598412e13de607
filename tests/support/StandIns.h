#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Geometry.h"
#include "platform/base/Trackable.h"

namespace test {

// For a TestRun in which stand-ins come on the screen: installs their pictures, and notes what they
// tell the Journal.
class StandIns : public virtual platform::Trackable {
public:
    StandIns();

    // Since the last call, each as "banner show", "TWITTER the message" or the URL opened.
    std::vector<std::string> takeEvents();

    // These find an object on the classic stage by its name; the last two throw when it is missing.
    static bool has(std::string_view name);
    static platform::Rect boundsOf(std::string_view name);
    static void tap(std::string_view name);
    // Whether the classic stage took the touch.
    static bool tapAt(platform::Point at);

private:
    std::vector<std::string> events;
};

}  // namespace test
