// flitwen-bake: turns the asset sources into the game's application folder.

#include <CLI/CLI.hpp>

#include "bake/pack/AppFolder.h"
#include "platform/base/Log.h"

// The function try block also covers the parsing, so an exception from any step ends in the
// handler below and a result of 1.
int main(int argc, char** argv) try {
    std::string assets;
    std::string appFolder;
    CLI::App options("Bakes Flitwen's packs, fonts and sounds.");
    options.add_option("assets", assets, "The folder of asset sources")->required();
    options.add_option("app", appFolder, "The application folder to write")->required();
    // On bad arguments or a request for help the macro returns from main itself, so nothing is
    // baked.
    CLI11_PARSE(options, argc, argv);

    bake::bakeAppFolder(assets, appFolder);
    return 0;
} catch (const std::exception& error) {
    platform::logError("flitwen-bake: ", error.what());
    return 1;
}
