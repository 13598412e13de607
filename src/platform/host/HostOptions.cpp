/*
 * Turns the command line into HostOptions and fills the gaps from the user's system. declare ties
 * each option to a field, so CLI11 writes into the object while parse runs; the screen and the
 * host go through callbacks that convert their text. Fields left empty stay so until
 * withSystemDefaults completes a copy, which Host asks for when it is built.
 */
#include "platform/host/HostOptions.h"

#include <charconv>
#include <map>

#include <CLI/CLI.hpp>
#include <glib.h>

#include "platform/base/BitmapData.h"
#include "platform/base/Log.h"
#include "platform/host/Files.h"

namespace platform {
namespace {

constexpr int USAGE_ERROR = 2;
constexpr const char* FALLBACK_LOCALE = "en-US";

const std::map<std::string, HostKind> HOST_NAMES = {{"android", HostKind::android},
                                                    {"ios", HostKind::ios},
                                                    {"mac", HostKind::mac},
                                                    {"windows", HostKind::windows}};

// 0 for anything but a usable number of pixels.
int readSide(std::string_view text) {
    int side = 0;
    const char* end = text.data() + text.size();
    // The number must reach the end of the text: "640px" stops at the p and gives 0. Empty or
    // overflowing text leaves side at 0, and "-5" is read whole but fails the range check.
    const bool whole = std::from_chars(text.data(), end, side).ptr == end;
    return whole && side > 0 && side <= BitmapData::MAX_SIDE ? side : 0;
}

ScreenSize readScreenSize(const std::string& text) {
    const std::vector<std::string> sides = split(text, 'x');
    const ScreenSize size{readSide(sides.front()), readSide(sides.back())};
    // The count is checked too, because front and back are the same element for "640", and "1x2x3"
    // would pass as 1 by 3.
    if (sides.size() != 2 || size.width == 0 || size.height == 0) {
        // A ValidationError is a ParseError, so parse logs it and gives USAGE_ERROR.
        throw CLI::ValidationError("--screen", text + " is not a size such as 640x1136");
    }
    return size;
}

void declare(CLI::App& commandLine, HostOptions& options) {
    commandLine
        .add_option_function<std::string>(
            "--screen", [&](const std::string& text) { options.screen = readScreenSize(text); },
            "The device's screen in pixels; the window is that screen")
        ->option_text("WxH");
    // The IsMember check runs before the callback, so at() is only asked for names that are in the
    // map.
    commandLine
        .add_option_function<std::string>(
            "--host", [&](const std::string& name) { options.host = HOST_NAMES.at(name); },
            "What the device says it is (default: android)")
        ->check(CLI::IsMember(HOST_NAMES))
        ->option_text("android|ios|mac|windows");
    commandLine.add_option("--locale", options.locale, "The preferred language, such as ko-KR")
        ->option_text("TAG");
    commandLine.add_option("--data", options.dataFolder, "Holds storage/ and documents/")
        ->option_text("DIR");
    commandLine
        .add_option("--app", options.applicationFolder,
                    "The application folder (default: found from the program's place)")
        ->check(CLI::ExistingDirectory)
        ->option_text("DIR");
    commandLine
        .add_option("--settings", options.settingsFile,
                    "Keys that override the application folder's settings.toml")
        ->option_text("FILE");
    commandLine.add_flag("--verbose", options.verbose, "Write debug lines to standard error");
}

// The first name is the most preferred. "pt_BR.UTF-8" is cut to "pt_BR" and becomes "pt-BR";
// "C.UTF-8" is cut to "C", which names no language, and gives the fallback.
std::string userLocale() {
    std::string name = g_get_language_names()[0];
    name = name.substr(0, name.find_first_of(".@"));
    std::ranges::replace(name, '_', '-');
    return name == "C" || name == "POSIX" ? FALLBACK_LOCALE : name;
}

}  // namespace

std::optional<int> HostOptions::parse(CLI::App& commandLine, int argc, const char* const* argv) {
    declare(commandLine, *this);
    try {
        commandLine.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return commandLine.exit(help);
    } catch (const CLI::ParseError& error) {
        logError(error.what());
        return USAGE_ERROR;
    }
    return std::nullopt;
}

HostOptions HostOptions::withSystemDefaults() const {
    HostOptions complete = *this;
    if (locale.empty()) complete.locale = userLocale();
    if (dataFolder.empty()) complete.dataFolder = concat(g_get_user_data_dir(), "/flitwen");
    if (applicationFolder.empty()) complete.applicationFolder = Files::defaultApplicationFolder();
    // Paths are joined with a leading slash, so trailing ones go: "/tmp/game//" becomes
    // "/tmp/game". The size check keeps the root folder "/" from becoming empty.
    for (std::string* folder : {&complete.dataFolder, &complete.applicationFolder}) {
        while (folder->size() > 1 && folder->back() == '/') folder->pop_back();
    }
    return complete;
}

}  // namespace platform
