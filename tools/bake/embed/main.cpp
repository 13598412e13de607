// flitwen-embed: writes the source file of the art that is compiled into the game.

#include <CLI/CLI.hpp>

#include "bake/embed/BuiltInSource.h"
#include "platform/base/Log.h"
#include "platform/host/Files.h"

int main(int argc, char** argv) try {
    std::string assets;
    std::string output;
    CLI::App options("Writes the C++ source of Flitwen's built-in art.");
    options.add_option("assets", assets, "The folder of asset sources")->required();
    options.add_option("output", output, "The source file to write")->required();
    CLI11_PARSE(options, argc, argv);

    // An unchanged file keeps its date, so that the game is not linked again for nothing.
    const std::string source = bake::generateBuiltInSource(assets);
    if (!platform::Files::isFile(output) || platform::Files::readText(output) != source) {
        platform::Files::replace(output, platform::asBytes(source));
    }
    return 0;
} catch (const std::exception& error) {
    platform::logError("flitwen-embed: ", error.what());
    return 1;
}
