#pragma once

#include <optional>
#include <string>

#include "platform/host/Device.h"

namespace CLI {
class App;
}

namespace platform {

struct ScreenSize {
    int width = 0;
    int height = 0;

    bool operator==(const ScreenSize&) const = default;
};

// Which device the desktop pretends to be. What is left empty is taken from the user's system.
struct HostOptions {
    std::optional<ScreenSize> screen;
    HostKind host = HostKind::android;
    std::string locale;
    // Holds storage/ and documents/.
    std::string dataFolder;
    std::string applicationFolder;
    // Overrides keys of the application folder's settings.
    std::string settingsFile;
    bool verbose = false;

    // These two have no command-line option.
    bool debugBuild = false;
    bool offscreen = false;

    // Adds the options to those of `commandLine`, and reads them all. Gives the exit status when
    // the program is to end at once: it has printed the help, or one line on what is wrong.
    std::optional<int> parse(CLI::App& commandLine, int argc, const char* const* argv);

    // Fills in the locale and the folders where they are empty.
    HostOptions withSystemDefaults() const;
};

}  // namespace platform
