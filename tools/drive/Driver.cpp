/*
 * Parses the arguments into device options, then loops: one line read, one command executed on the
 * device, one JSON line written. Arguments that already settle the exit status end the run before
 * any device exists. An exception that leaves the loop ends the whole run with a failure status,
 * and the remaining input stays unread.
 */
#include "drive/Driver.h"

#include <cstdlib>
#include <istream>
#include <ostream>

#include <CLI/CLI.hpp>

#include "drive/Commands.h"
#include "drive/TestDevice.h"
#include "platform/base/Log.h"
#include "platform/codec/Json.h"

namespace drive {
namespace {

constexpr const char* DESCRIPTION =
    "Runs Flitwen without a display or a sound card, on a virtual clock. --data is required; the\n"
    "screen is 640x1136 and the language en-US unless they are given.";
constexpr const char* PROTOCOL =
    "Each line of standard input is a command, answered with a line of JSON:\n";

std::optional<int> parse(DeviceOptions& options, int argc, const char* const* argv) {
    CLI::App commandLine(DESCRIPTION);
    commandLine.footer(PROTOCOL + describeCommands());
    commandLine.add_option("--seed", options.seed, "Seeds the randomness (default: 1)")
        ->option_text("N");
    commandLine.add_option("--now", options.now, "The calendar time at the start, since 1970")
        ->option_text("MS");
    commandLine.add_flag("--debug", options.debugBuild, "Be the debug build");
    return options.parse(commandLine, argc, argv);
}

}  // namespace

int runDriver(App& app, int argc, const char* const* argv, std::istream& input,
              std::ostream& output) {
    DeviceOptions options;
    if (const std::optional<int> status = parse(options, argc, argv)) return *status;
    try {
        TestDevice device(app, options);
        for (std::string line; std::getline(input, line);) {
            // std::endl flushes, so a client that waits for each answer before it sends its next
            // command is not left hanging.
            output << platform::Json::print(execute(device, line)) << std::endl;
        }
        // Reached only at the end of the input; an exception skips it.
        device.close();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        platform::logError(error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace drive
