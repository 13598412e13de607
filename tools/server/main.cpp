// flitwen-server: the servers that the game talks to, on one loopback port, until it is told to
// end.

#include <charconv>
#include <csignal>
#include <filesystem>

#include <CLI/CLI.hpp>

#include "platform/base/Log.h"
#include "platform/host/Device.h"
#include "platform/host/Files.h"
#include "platform/host/Settings.h"
#include "server/Server.h"

namespace {

namespace Files = platform::Files;

uint16_t portOf(std::string_view url) {
    const std::string_view tail = url.substr(url.rfind(':') + 1);
    uint16_t port = 0;
    std::from_chars(tail.data(), tail.data() + tail.size(), port);
    if (port == 0) throw std::runtime_error("the setting score_server.url names no port");
    return port;
}

// Loads the overrides before any setting is read. The country and the limits are not set here and
// keep their defaults.
server::ServerOptions readOptions(const std::string& databasePath, const std::string& overrides) {
    platform::Settings& settings = platform::Settings::i();
    settings.load(overrides);

    server::ServerOptions options;
    options.port = portOf(settings.text("score_server.url"));
    options.key = settings.text("score_server.key");
    options.databasePath = databasePath;
    options.documentsFolder = Files::applicationPath("server");
    return options;
}

void serveUntilSignalled(const server::ServerOptions& options) {
    // Blocked before the server starts its threads, so that only the wait below sees them.
    sigset_t endings;
    sigemptyset(&endings);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&endings, signal);
    // New threads inherit this mask. A signal that comes during start-up stays pending, and
    // sigwait then returns at once.
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    // Made absolute first, because a bare file name has no parent path. The folder must exist
    // before the server opens the database in it.
    Files::createFolder(std::filesystem::absolute(options.databasePath).parent_path());
    // Serves from its construction until this function returns, when its destructor stops the
    // threads.
    const server::Server running(options);
    int received = 0;
    sigwait(&endings, &received);
}

}  // namespace

int main(int argc, char** argv) {
    std::string databasePath;
    std::string overrides;
    // A reference, so --app writes straight into the device's own field, before the settings are
    // read.
    std::string& applicationFolder = platform::Device::i().applicationFolder;

    CLI::App command("Flitwen's leaderboard, configuration and geolocation servers, on loopback.");
    command.add_option("--database", databasePath, "Where the scores are kept; made when missing")
        ->type_name("FILE")
        ->required();
    command.add_option("--app", applicationFolder, "The game's application folder")
        ->type_name("DIR");
    command.add_option("--settings", overrides, "Keys that override the folder's settings.toml")
        ->type_name("FILE");
    // Returns from main by itself for --help and for wrong arguments.
    CLI11_PARSE(command, argc, argv);

    try {
        // Only when --app gave nothing.
        if (applicationFolder.empty()) applicationFolder = Files::defaultApplicationFolder();
        serveUntilSignalled(readOptions(databasePath, overrides));
        return EXIT_SUCCESS;
    } catch (const server::DatabaseError& error) {
        // Caught apart from the rest so that the message can name the database file.
        platform::logError("flitwen-server: ", databasePath, ": ", error.what());
    } catch (const std::exception& error) {
        platform::logError("flitwen-server: ", error.what());
    }
    // Reached only after one of the handlers above has logged the error.
    return EXIT_FAILURE;
}
